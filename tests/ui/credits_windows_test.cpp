// The screens that only show pictures and texts: the kinds of inheritance (Form5), thanks (Form7),
// common and new names (Form9), about (Form15) and support (Form23). Driven through their real widgets
// and the menu items and links that open them.

#include <QAction>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

#include "test_support.h"
#include "windows/captions.h"
#include "windows/controls.h"
#include "windows/form.h"
#include "windows/layout.h"

using namespace forms;

namespace {

Registry& Windows() { return Registry::instance(); }

struct DesignText {
    const char* box;
    int length;
    int lineBreaks;
    const char* opening;
};

// The four explaining texts: length in characters (a line break counts two), line breaks, opening words.
const DesignText kDesignTexts[] = {
    {"Text1", 293, 5, "وفيها تظهر الصفه بتواجد جين واحد"},
    {"Text2", 290, 1, "وفيها لاتظهر الصفه الا بوجودها مزدوجه"},
    {"Text3", 394, 1, "وهى ظهور الصفه مفرده او مزدوجه"},
    {"Text4", 279, 5, "مثل السياده الغير تامه بالضبط"},
};

QString LayoutText(FormId id, const char* control) {
    for (const ControlDesc& row : FindLayout(id)->controls)
        if (QString::fromUtf8(row.name) == QLatin1String(control)) return QString::fromUtf8(row.text);
    return QStringLiteral("<no row %1>").arg(QLatin1String(control));
}

Form* Shown(FormId id) {
    Form* form = Windows().open(id);
    if (form && !QTest::qWaitForWindowExposed(form)) qWarning("%s is not shown", qPrintable(form->objectName()));
    return form;
}

// False when the window outlives its close.
[[nodiscard]] bool CloseAndForget(Form* form) {
    QPointer<Form> closing = form;
    form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return closing.isNull();
}

// Types at the end of a box, as the user does after clicking into it.
void TypeAtEnd(MemoBox* box, const QString& text) {
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    driver::TypeText(box, text);
}

QAction* MenuItem(const char* name) {
    Form* main = Windows().open(FormId::Form2);
    return main ? main->menuItem(QString::fromUtf8(name)) : nullptr;
}

// The ways to each window: a menu item of the main window, the calculator's link, the translator's button.
// Each gives false when its way in is missing, for the test to stop there.
[[nodiscard]] bool ByMenu(const char* item) {
    QAction* action = MenuItem(item);
    if (!action) return false;
    action->trigger();
    return true;
}
[[nodiscard]] bool ByCalculatorLink() {
    Form* calculator = Windows().open(FormId::Form1);
    auto* link = calculator ? calculator->control<Label>("Label21") : nullptr;
    if (!link) return false;
    QTest::mouseClick(link, Qt::LeftButton);
    return true;
}
[[nodiscard]] bool ByTranslatorButton() {
    Form* translator = Windows().open(FormId::Form8);
    auto* button = translator ? translator->control<CommandButton>("Command3") : nullptr;
    if (!button) return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

}  // namespace

class CreditsWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { testing_support::ResetProgram(); }
    void cleanup() { QVERIFY(MissingControlNames().isEmpty()); }

    void windowsHaveTheirCaptionsAndSizes_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("inner");
        QTest::newRow("Form5") << int(FormId::Form5)
                               << QStringLiteral(
                                      "  ريشلان 2010 نسخه تجريبيه.................البرنامج مصمم كبرنامج "
                                      "تطبيقى تعليمى وبحث فى دراسة وراثة الفيشر")
                               << QSize(604, 573);
        QTest::newRow("Form7") << int(FormId::Form7) << QStringLiteral(" ريشلان 2010 نسخه تجريبيه") << QSize(482, 354);
        QTest::newRow("Form9") << int(FormId::Form9)
                               << QStringLiteral(
                                      " ريشلان ......الاسماء الدارجه لبعض طيور الفيشر واسمائها العلميه الحديثه")
                               << QSize(498, 538);
        QTest::newRow("Form15") << int(FormId::Form15) << QStringLiteral("  عن برنامج ريشلان   2010 ")
                                << QSize(741, 495);
        QTest::newRow("Form23") << int(FormId::Form23) << QStringLiteral(" ريشلان ............ الدعم الفنى")
                                << QSize(561, 512);
    }

    void windowsHaveTheirCaptionsAndSizes() {
        QFETCH(int, window);
        QFETCH(QString, caption);
        QFETCH(QSize, inner);
        Form* form = Shown(static_cast<FormId>(window));
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), caption);
        QCOMPARE(form->client()->size(), inner);
        QCOMPARE(form->layoutDirection(), Qt::RightToLeft);
        QVERIFY(form->windowIcon().isNull());
    }

    void inheritanceTextsAreExactWithTheirLineBreaks() {
        Form* form = Shown(FormId::Form5);
        for (const DesignText& expected : kDesignTexts) {
            auto* box = form->control<MemoBox>(QString::fromLatin1(expected.box));
            QVERIFY2(box, expected.box);
            const QString text = box->text();
            QCOMPARE(text, LayoutText(FormId::Form5, expected.box));
            QVERIFY2(std::abs(text.size() - expected.length) <= expected.length * 3 / 100, expected.box);
            QCOMPARE(text.count(QStringLiteral("\r\n")), expected.lineBreaks);
            QVERIFY2(text.endsWith(QStringLiteral("\r\n")), expected.box);
            // Every break is a pair: no lone carriage return or line feed.
            QCOMPARE(text.count(QLatin1Char('\n')), expected.lineBreaks);
            QCOMPARE(text.count(QLatin1Char('\r')), expected.lineBreaks);
            QVERIFY2(text.startsWith(QString::fromUtf8(expected.opening)), expected.box);
            // What the user reads: one paragraph per line, and the empty one after the last break.
            QCOMPARE(box->toPlainText(), QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            QVERIFY(!box->isReadOnly());
            QVERIFY(box->isEnabled());
            QCOMPARE(box->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x80));
        }
        const std::pair<const char*, QString> headings[] = {
            {"Label1", QStringLiteral("DOMINANTT    الصفه السائده")},
            {"Label2", QStringLiteral("RECESSIVE       الصفه المتنحيه")},
            {"Label3", QStringLiteral("INCOMPLETE   صفه غير تامة السياده")},
            {"Label4", QStringLiteral("CO- DOMINANT  صفه")},
        };
        for (const auto& [name, caption] : headings) QCOMPARE(form->control<Label>(name)->text(), caption);
    }

    void eachInheritanceBoxScrollsItsLongText() {
        Form* form = Shown(FormId::Form5);
        for (const DesignText& expected : kDesignTexts) {
            auto* box = form->control<MemoBox>(QString::fromLatin1(expected.box));
            QScrollBar* bar = box->verticalScrollBar();
            QTRY_VERIFY2(bar->maximum() > 0, expected.box);
            QVERIFY2(box->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff, expected.box);
            QCOMPARE(bar->value(), 0);
            bar->triggerAction(QAbstractSlider::SliderToMaximum);
            QCOMPARE(bar->value(), bar->maximum());
            // The end of the text is now in view, its beginning scrolled away.
            const QRect view = box->viewport()->rect();
            QVERIFY(view.contains(box->cursorRect(QTextCursor(box->document()->lastBlock()))));
            QVERIFY(!view.contains(box->cursorRect(QTextCursor(box->document()->firstBlock()))));
        }
    }

    void typedTextLastsWhileOpenAndGoesWithTheWindow() {
        Form* form = Windows().open(FormId::Form5);
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        auto* box = form->control<MemoBox>("Text3");
        TypeAtEnd(box, QStringLiteral("ملاحظتى"));
        const QString edited = box->text();
        QVERIFY(edited.endsWith(QStringLiteral("\r\nملاحظتى")));
        QVERIFY(edited.startsWith(QStringLiteral("وهى ظهور الصفه مفرده او مزدوجه")));

        // Opened again from the menu and from the calculator's link: the same window, edits and all.
        QVERIFY(ByMenu("zz"));
        QCOMPARE(Windows().find(FormId::Form5), form);
        QVERIFY(ByCalculatorLink());
        QCOMPARE(Windows().find(FormId::Form5), form);
        QCOMPARE(box->text(), edited);
        QVERIFY(form->isVisible());

        QVERIFY(CloseAndForget(form));
        QCOMPARE(Windows().find(FormId::Form5), nullptr);
        QVERIFY(ByMenu("zz"));
        Form* again = Windows().find(FormId::Form5);
        QVERIFY(again);
        for (const DesignText& expected : kDesignTexts)
            QCOMPARE(again->control<MemoBox>(QString::fromLatin1(expected.box))->text(),
                     LayoutText(FormId::Form5, expected.box));
    }

    void everyWayInOpensOneWindowAndBringsItForward_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("way");
        QTest::newRow("Form5 menu") << int(FormId::Form5) << "zz";
        QTest::newRow("Form5 calculator link") << int(FormId::Form5) << "Label21";
        QTest::newRow("Form7 menu") << int(FormId::Form7) << "sh";
        QTest::newRow("Form9 menu") << int(FormId::Form9) << "wqwq";
        QTest::newRow("Form9 translator button") << int(FormId::Form9) << "Command3";
        QTest::newRow("Form15 menu") << int(FormId::Form15) << "bhgf";
        QTest::newRow("Form23 menu") << int(FormId::Form23) << "sdaewr";
    }

    void everyWayInOpensOneWindowAndBringsItForward() {
        QFETCH(int, window);
        QFETCH(QString, way);
        const auto id = static_cast<FormId>(window);
        const auto goIn = [&way] {
            if (way == QLatin1String("Label21")) return ByCalculatorLink();
            if (way == QLatin1String("Command3")) return ByTranslatorButton();
            return ByMenu(qPrintable(way));
        };
        QVERIFY2(goIn(), qPrintable(way));
        Form* form = Windows().find(id);
        QVERIFY(form);
        QVERIFY(form->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(form));

        // Another window in front, then the same way in again: the same window comes forward.
        Form* other = Windows().open(FormId::Form13);
        QVERIFY(QTest::qWaitForWindowActive(other));
        QVERIFY2(goIn(), qPrintable(way));
        QCOMPARE(Windows().find(id), form);
        QVERIFY(QTest::qWaitForWindowActive(form));
    }

    void controlsOutsideTheInnerAreaStayOutOfSight() {
        Form* names = Shown(FormId::Form9);
        auto* bar = names->control<Image>("Image15");
        QVERIFY(bar && bar->picture());
        QVERIFY(!bar->geometry().intersects(names->client()->rect()));
        // The names picture fills the window from 16 pixels in, at its own size.
        QCOMPARE(names->control<Image>("Image1")->geometry(), QRect(16, 0, 466, 529));
    }

    void aboutPageLayersAndItsContactLine() {
        Form* about = Shown(FormId::Form15);
        QWidget* client = about->client();
        auto* contact = about->control<Label>("Label1");
        // The photograph and the contact line lie in front of the page, the page in front of the blue.
        QCOMPARE(client->childAt(QRect(16, 8, 81, 57).center()), about->control<Image>("Image5"));
        QCOMPARE(client->childAt(contact->geometry().center()), contact);
        QCOMPARE(client->childAt(360, 240), about->control<Image>("Image4"));
        QCOMPARE(client->childAt(738, 200), about->control<Image>("Image1"));
        QCOMPARE(client->childAt(300, 492), about->control<Image>("Image3"));
        // No telephone number: the line sends the breeder to the support screen, and fits its one line.
        QVERIFY(!contact->text().contains(QRegularExpression(QStringLiteral("\\d"))));
        QVERIFY(contact->text().contains(QStringLiteral("الدعم الفنى")));
        QCOMPARE(LabelLines(contact->text(), contact->font(), contact->width()).size(), 1);
        QCOMPARE(contact->layoutDirection(), Qt::RightToLeft);
    }

    void thanksWindowIsPlacedByTheSystemWithItsPicture() {
        Form* thanks = Shown(FormId::Form7);
        QCOMPARE(thanks->control<Image>("Image1")->geometry(), QRect(0, 0, 479, 348));
        QCOMPARE(FindLayout(FormId::Form7)->window.start, StartPosition::WindowsDefault);
    }
};

QTEST_MAIN(CreditsWindowsTest)
#include "credits_windows_test.moc"
