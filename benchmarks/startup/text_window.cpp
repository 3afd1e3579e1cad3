// A second yardstick of the start-up benchmark: one empty window with one line of Arabic text, so that
// the cost of starting the system's fonts shows apart from the program's own work.

#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window(QString::fromUtf8("ريشلان"));
    window.resize(654, 676);
    window.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return QApplication::exec();
}
