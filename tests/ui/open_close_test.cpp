// Every window opened and closed many times through what opens it for a user: the number of widgets
// comes back to where it was after each round, and the resident memory after the last round stays
// within 1 MB of round 50 (Qt's pixmap cache emptied before each reading). A window that kept anything
// of itself per opening would fail here.
//
// RESHLAN_OPEN_CLOSE_ROUNDS sets the rounds (200 by default); below 200 only the widget count is held
// to, as the sanitizer build does to keep its time.

#include <malloc.h>

#include <QApplication>
#include <QFile>
#include <QPixmapCache>
#include <QtTest>

#include "screens/sound.h"
#include "test_support.h"
#include "windows/controls.h"
#include "windows/form.h"
#include "windows/layouts.h"
#include "windows/registry.h"

using namespace forms;

namespace {

using driver::Find;

qint64 ResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLongLong();
    return -1;
}

qint64 SettledResidentKilobytes() {
    QPixmapCache::clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
    return ResidentKilobytes();
}

void Close(FormId id) {
    if (Form* form = Find(id)) form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class OpenCloseTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        SetSoundSeam([](const QString&) {});
        // Every window but the main window, which the program's start opens, has a way in for a user.
        for (const LayoutEntry& entry : AllLayouts())
            QVERIFY2(driver::WayTo(entry.id).has_value() == (entry.id != FormId::Form2),
                     qPrintable(FormName(entry.id)));
    }
    void cleanupTestCase() { SetSoundSeam(nullptr); }

    void everyWindowOpensAndClosesWithoutKeepingAnything_data() {
        QTest::addColumn<int>("window");
        for (const LayoutEntry& entry : AllLayouts()) QTest::newRow(qPrintable(FormName(entry.id))) << int(entry.id);
    }
    void everyWindowOpensAndClosesWithoutKeepingAnything() {
        QFETCH(int, window);
        const auto id = static_cast<FormId>(window);
        testing_support::ResetProgram();
        testing_support::MessageRecorder messages;
        // What a user has open before reaching the window: the calculator's start and the windows on
        // the way to it, which stay open for the whole run.
        Registry::instance().create(FormId::Form1);
        QVERIFY(driver::OpenTheWayTo(id));
        // The symbol-table item opens two more windows beside its first; they go with it each round.
        const QList<FormId> together =
            id == FormId::Form6 ? QList<FormId>{FormId::Form6, FormId::Form19, FormId::Form22} : QList<FormId>{id};
        bool ok = false;
        const int rounds = qEnvironmentVariableIntValue("RESHLAN_OPEN_CLOSE_ROUNDS", &ok);
        const int total = ok && rounds > 0 ? rounds : 200;

        qsizetype widgets = -1;
        qint64 atRound50 = -1;
        for (int round = 1; round <= total; ++round) {
            driver::StepInto(id);
            QVERIFY2(Find(id), qPrintable(FormName(id) + " did not open"));
            QCoreApplication::processEvents();
            for (FormId id : together) Close(id);
            QVERIFY(!Find(id));
            const qsizetype now = QApplication::allWidgets().size();
            if (widgets < 0) widgets = now;
            QVERIFY2(
                now == widgets,
                qPrintable(
                    QStringLiteral("round %1: %2 widgets, %3 after the first round").arg(round).arg(now).arg(widgets)));
            if (round == 50) atRound50 = SettledResidentKilobytes();
        }
        if (total >= 200) {
            const qint64 atEnd = SettledResidentKilobytes();
            qInfo("%s: %lld kB at round 50, %lld kB at round %d; heap in use %lld kB", qPrintable(FormName(id)),
                  atRound50, atEnd, total, static_cast<long long>(mallinfo2().uordblks / 1024));
            QVERIFY2(atEnd - atRound50 <= 1024,
                     qPrintable(QStringLiteral("%1 kB more after %2 rounds").arg(atEnd - atRound50).arg(total)));
        }
        QCOMPARE(MissingControlNames(), QStringList());
    }
};

QTEST_MAIN(OpenCloseTest)
#include "open_close_test.moc"
