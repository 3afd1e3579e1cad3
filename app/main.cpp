// The program's start: the calculator is its first window; its load step opens the main window.

#include <QApplication>

#include "screens/program.h"
#include "windows/registry.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("reshlan"));
    ApplyProgramStyle();
    StartProgram();

    const int code = QApplication::exec();
    auto& registry = forms::Registry::instance();
    registry.setQuitWhenNoWindowVisible(false);
    registry.closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}
