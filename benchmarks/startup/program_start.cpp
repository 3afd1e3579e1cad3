// The program's own start, ending at the first idle moment: what the start-up benchmark times.

#include <QApplication>
#include <QTimer>

#include "app/program.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ApplyProgramStyle();
    StartProgram();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    const int code = QApplication::exec();
    StopProgram();
    return code;
}
