// A monkey at the keyboard and mouse: every window opened through the menu, the links and the buttons,
// then thousands of random real input events on random controls of random open windows, windows closed
// and opened again, message boxes answered, timers run, and the end through the exit item. Nothing may
// crash, fail a sanitizer check or ask for a control that is not there.
//
// The seed and the number of steps come from RESHLAN_MONKEY_SEED and RESHLAN_MONKEY_STEPS (the test
// command runs a short walk; RESHLAN_MONKEY_STEPS=200000 is a long one). The seed is printed, so that
// a walk that found something can be walked again.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QtTest>

#include "screens/sound.h"
#include "test_support.h"
#include "windows/controls.h"
#include "windows/form.h"
#include "windows/layouts.h"
#include "windows/registry.h"

using namespace forms;

namespace {

quint32 SeedFromEnvironment() {
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("RESHLAN_MONKEY_SEED").toUInt(&ok);
    return ok ? seed : 20101226u;
}

int StepsFromEnvironment() {
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("RESHLAN_MONKEY_STEPS", &ok);
    return ok && steps > 0 ? steps : 3000;
}

class Monkey {
public:
    explicit Monkey(quint32 seed) : random_(seed) {}

    void step() {
        // A dropped-down list or menu takes every event until it goes: most of the time it is used.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            if (chance(4)) {
                popup->close();
            } else {
                QTest::keyClick(popup, pick<Qt::Key>({Qt::Key_Down, Qt::Key_Up, Qt::Key_Return, Qt::Key_Escape}));
            }
            return;
        }
        switch (random_.bounded(20)) {
            case 0:
                triggerMenuItem();
                break;
            case 1:
                closeOrOpenAWindow();
                break;
            case 2:
                runTimers();
                break;
            default:
                poke();
                break;
        }
    }

    void triggerMenuItem() {
        Form* main = Registry::instance().find(FormId::Form2);
        if (!main) main = Registry::instance().open(FormId::Form2);
        if (!main || !main->menuBar()) return;
        QList<QAction*> items;
        for (QMenu* menu : main->menuBar()->findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                if (!action->menu() && action->objectName() != QLatin1String("end")) items << action;
        for (QAction* action : main->menuBar()->actions())
            if (!action->menu()) items << action;
        if (!items.isEmpty()) items[random_.bounded(items.size())]->trigger();
    }

    // Every window, through what opens it for a user: the menu, then the links and buttons of the
    // windows it opened.
    void openEverything() {
        Form* main = Registry::instance().find(FormId::Form2);
        QVERIFY(main);
        for (QMenu* menu : main->menuBar()->findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                if (!action->menu() && action->objectName() != QLatin1String("end")) action->trigger();
        for (QAction* action : main->menuBar()->actions())
            if (!action->menu()) action->trigger();
        for (int round = 0; round < 2; ++round)
            for (Form* form : openWindows())
                for (QWidget* control : controlsOf(form)) {
                    if (!Registry::instance().find(form->id())) break;  // closed by what was clicked
                    if (qobject_cast<Label*>(control) || qobject_cast<Image*>(control) ||
                        qobject_cast<QAbstractButton*>(control))
                        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
                    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
                }
    }

    void finish() {
        // The exit item ends the program at once; the test's loop is not running, so it only closes.
        Form* main = Registry::instance().find(FormId::Form2);
        if (!main) main = Registry::instance().open(FormId::Form2);
        QVERIFY(main);
        QAction* end = main->menuItem(QStringLiteral("end"));
        QVERIFY(end);
        end->trigger();
        QCOMPARE(openWindows().size(), 0);
    }

private:
    bool chance(int oneIn) { return random_.bounded(oneIn) == 0; }

    template <class T>
    T pick(std::initializer_list<T> items) {
        return *(items.begin() + random_.bounded(static_cast<int>(items.size())));
    }

    static QList<Form*> openWindows() {
        QList<Form*> forms;
        for (const LayoutEntry& entry : AllLayouts())
            if (Form* form = Registry::instance().find(entry.id)) forms << form;
        return forms;
    }

    static QList<QWidget*> controlsOf(Form* form) {
        QList<QWidget*> controls;
        for (const QString& name : form->controlNames())
            if (auto* widget = qobject_cast<QWidget*>(form->anyControl(name)); widget && widget->isVisible())
                controls << widget;
        return controls;
    }

    void closeOrOpenAWindow() {
        const QList<Form*> forms = openWindows();
        if (!forms.isEmpty() && chance(2)) {
            forms[random_.bounded(forms.size())]->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return;
        }
        const auto layouts = AllLayouts();
        Registry::instance().open(layouts[random_.bounded(static_cast<int>(layouts.size()))].id);
    }

    void runTimers() {
        const QList<Form*> forms = openWindows();
        if (forms.isEmpty()) return;
        Form* form = forms[random_.bounded(forms.size())];
        const QList<Timer*> timers = form->findChildren<Timer*>();
        const int ticks = 1 + random_.bounded(200);
        for (int i = 0; i < ticks && Registry::instance().find(form->id()) == form; ++i)
            for (Timer* timer : timers)
                if (timer->isRunning()) timer->fireForTest();
    }

    QString randomText() {
        switch (random_.bounded(6)) {
            case 0:
                return QStringLiteral("DD+blbl");
            case 1:
                return QString::fromUtf8("اوليف حامل للبلو");
            case 2:
                return QString::fromUtf8("🦜🐣✨");
            case 3:
                return QString(QChar(0x0007)) + QChar(0x202E) + QChar(0x0000) + QStringLiteral("\t\r\n");
            case 4:
                return QString(100000, QChar(u'ب'));
            default: {
                QString text;
                const int length = random_.bounded(40);
                for (int i = 0; i < length; ++i) text += QChar(static_cast<char16_t>(random_.bounded(0x20, 0x7F)));
                return text;
            }
        }
    }

    void poke() {
        const QList<Form*> forms = openWindows();
        if (forms.isEmpty()) {
            Registry::instance().open(FormId::Form2);
            return;
        }
        Form* form = forms[random_.bounded(forms.size())];
        const QList<QWidget*> controls = controlsOf(form);
        if (controls.isEmpty()) return;
        QWidget* control = controls[random_.bounded(controls.size())];
        const QPoint at(random_.bounded(std::max(1, control->width())),
                        random_.bounded(std::max(1, control->height())));
        QWidget* target = control->childAt(at) ? control->childAt(at) : control;
        const QPoint local = target->mapFrom(control, at);
        switch (random_.bounded(8)) {
            case 0:
            case 1:
                QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, local);
                break;
            case 2:
                QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, local);
                break;
            case 3:
                QTest::mouseMove(target, local);
                break;
            case 4: {
                QWheelEvent wheel(local, target->mapToGlobal(QPointF(local)), QPoint(),
                                  QPoint(0, chance(2) ? 120 : -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                                  false);
                QCoreApplication::sendEvent(target, &wheel);
                break;
            }
            case 5: {
                QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : target;
                QTest::keyClick(
                    focused, pick<Qt::Key>({Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Left, Qt::Key_Right,
                                            Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown,
                                            Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Space, Qt::Key_A, Qt::Key_F4}));
                break;
            }
            case 6: {
                // Text as an input method commits it: any characters, of any length, in one event.
                target->setFocus();
                QInputMethodEvent typed;
                typed.setCommitString(randomText());
                QCoreApplication::sendEvent(target, &typed);
                break;
            }
            default:
                if (auto* bar = qobject_cast<QScrollBar*>(control))
                    bar->triggerAction(pick<QAbstractSlider::SliderAction>(
                        {QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
                         QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepSub,
                         QAbstractSlider::SliderToMinimum, QAbstractSlider::SliderToMaximum}));
                else
                    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, local);
                break;
        }
    }

    QRandomGenerator random_;
};

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { testing_support::ResetProgram(); }

    void aLongRandomWalkThroughEveryWindow() {
        const quint32 seed = SeedFromEnvironment();
        const int steps = StepsFromEnvironment();
        qInfo("monkey: seed %u, %d steps (RESHLAN_MONKEY_SEED, RESHLAN_MONKEY_STEPS)", seed, steps);
        testing_support::MessageRecorder messages;
        SetSoundSeam([](const QString&) {});
        Registry::instance().create(FormId::Form1);

        Monkey monkey(seed);
        monkey.openEverything();
        for (int i = 0; i < steps; ++i) {
            monkey.step();
            if (i % 16 == 0) QCoreApplication::processEvents();
        }
        monkey.finish();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetSoundSeam(nullptr);
        QCOMPARE(MissingControlNames(), QStringList());
    }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
