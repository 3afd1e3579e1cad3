// The program's start: the calculator is its first window; its load step opens the main window.

#include <QApplication>

#include "app/program.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("reshlan"));
    ApplyProgramStyle();
    StartProgram();

    const int code = QApplication::exec();
    StopProgram();
    return code;
}
