// The program's start: the calculator is its first window; its load step opens the main window.

#include <QApplication>
#include <QStyleFactory>

#include "screens/program.h"
#include "windows/fonts.h"
#include "windows/registry.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(forms::DefaultFont());
    QApplication::setApplicationName(QStringLiteral("reshlan"));
    // The registry decides when the program ends: once none of its windows is visible.
    QApplication::setQuitOnLastWindowClosed(false);

    DefineProgramWindows();
    auto& registry = forms::Registry::instance();
    registry.create(forms::FormId::Form1);
    // The calculator's load step hides it and opens the main window; a build without the main window
    // shows the calculator instead, so that the program never starts with nothing on the screen.
    if (!registry.anyWindowVisible()) registry.open(forms::FormId::Form1);
    registry.setQuitWhenNoWindowVisible(true);

    const int code = QApplication::exec();
    registry.setQuitWhenNoWindowVisible(false);
    registry.closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}
