// Every window opened and closed many times through what opens it for a user: the number of widgets
// comes back to where it was after each round, and the resident memory after the last round stays
// within 1 MB of round 50 (Qt's pixmap cache emptied before each reading). A window that kept anything
// of itself per opening would fail here.
//
// RESHLAN_OPEN_CLOSE_ROUNDS sets the rounds (200 by default); below 200 only the widget count is held
// to, as the sanitizer build does to keep its time.

#include <malloc.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPixmapCache>
#include <QtTest>
#include <functional>

#include "screens/sound.h"
#include "test_support.h"
#include "windows/controls.h"
#include "windows/form.h"
#include "windows/layouts.h"
#include "windows/registry.h"

using namespace forms;

namespace {

Form* Find(FormId id) { return Registry::instance().find(id); }

void TriggerMenuItem(const char* item) {
    Form* main = Find(FormId::Form2);
    if (!main) main = Registry::instance().open(FormId::Form2);
    if (QAction* action = main ? main->menuItem(QString::fromUtf8(item)) : nullptr) action->trigger();
}

void Click(FormId window, const char* name) {
    Form* form = Find(window);
    QObject* control = form ? form->anyControl(QString::fromUtf8(name)) : nullptr;
    if (auto* image = qobject_cast<Image*>(control))
        Q_EMIT image->clicked();
    else if (auto* label = qobject_cast<Label*>(control))
        Q_EMIT label->clicked();
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->click();
}

struct Opener {
    FormId id;
    std::function<void()> open;
};

// What opens each window for a user; the windows that opened it stay open for the whole run.
QList<Opener> Openers() {
    const auto menu = [](const char* item) { return [item] { TriggerMenuItem(item); }; };
    return {
        {FormId::Form1, menu("ssdd")},
        {FormId::Form2, [] { Registry::instance().open(FormId::Form2); }},
        {FormId::Form3, menu("ببب")},
        {FormId::Form4, [] { Click(FormId::Form1, "Image2"); }},
        {FormId::Form5, menu("zz")},
        {FormId::Form6, menu("aaaa")},
        {FormId::Form7, menu("sh")},
        {FormId::Form8, [] { Click(FormId::Form1, "Label14"); }},
        {FormId::Form9, menu("wqwq")},
        {FormId::Form10, menu("zxzxz")},
        {FormId::Form11, menu("compare")},
        {FormId::Form12, menu("ssssss")},
        {FormId::Form13, menu("saw")},
        {FormId::Form14, menu("GHJKL")},
        {FormId::Form15, menu("bhgf")},
        {FormId::Form16, menu("SDGJK")},
        {FormId::Form17, menu("lkjjh")},
        {FormId::Form18, menu("ww")},
        {FormId::Form19, [] { Click(FormId::Form20, "Command1"); }},
        {FormId::Form20, menu("KLJNN")},
        {FormId::Form21, menu("ssdfghhj")},
        {FormId::Form22, [] { Click(FormId::Form8, "Command6"); }},
        {FormId::Form23, menu("sdaewr")},
        {FormId::Form24, [] { Click(FormId::Form16, "Command1"); }},
    };
}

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
        QCOMPARE(Openers().size(), kFormCount);
    }
    void cleanupTestCase() { SetSoundSeam(nullptr); }

    void everyWindowOpensAndClosesWithoutKeepingAnything_data() {
        QTest::addColumn<int>("index");
        const QList<Opener> openers = Openers();
        for (int i = 0; i < openers.size(); ++i) QTest::newRow(qPrintable(FormName(openers[i].id))) << i;
    }
    void everyWindowOpensAndClosesWithoutKeepingAnything() {
        QFETCH(int, index);
        const Opener opener = Openers()[index];
        testing_support::ResetProgram();
        testing_support::MessageRecorder messages;
        // What a user has open before reaching the window: the calculator's start and the windows
        // whose links open the others.
        Registry::instance().create(FormId::Form1);
        if (opener.id == FormId::Form8 || opener.id == FormId::Form4) Registry::instance().open(FormId::Form1);
        if (opener.id == FormId::Form22) Click(FormId::Form1, "Label14");
        if (opener.id == FormId::Form19) TriggerMenuItem("KLJNN");
        if (opener.id == FormId::Form24) TriggerMenuItem("SDGJK");
        // The symbol-table item opens two more windows beside its first; they go with it each round.
        const QList<FormId> together = opener.id == FormId::Form6
                                           ? QList<FormId>{FormId::Form6, FormId::Form19, FormId::Form22}
                                           : QList<FormId>{opener.id};
        bool ok = false;
        const int rounds = qEnvironmentVariableIntValue("RESHLAN_OPEN_CLOSE_ROUNDS", &ok);
        const int total = ok && rounds > 0 ? rounds : 200;

        qsizetype widgets = -1;
        qint64 atRound50 = -1;
        for (int round = 1; round <= total; ++round) {
            opener.open();
            Form* form = Find(opener.id);
            QVERIFY2(form, qPrintable(FormName(opener.id) + " did not open"));
            QCoreApplication::processEvents();
            for (FormId id : together) Close(id);
            QVERIFY(!Find(opener.id));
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
            qInfo("%s: %lld kB at round 50, %lld kB at round %d; heap in use %lld kB", qPrintable(FormName(opener.id)),
                  atRound50, atEnd, total, static_cast<long long>(mallinfo2().uordblks / 1024));
            QVERIFY2(atEnd - atRound50 <= 1024,
                     qPrintable(QStringLiteral("%1 kB more after %2 rounds").arg(atEnd - atRound50).arg(total)));
        }
        QCOMPARE(MissingControlNames(), QStringList());
    }
};

QTEST_MAIN(OpenCloseTest)
#include "open_close_test.moc"
