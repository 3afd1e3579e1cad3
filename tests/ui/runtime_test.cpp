// The legacy window semantics that a plain Qt build gets wrong.

#include <QAbstractItemView>
#include <QAccessible>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "test_support.h"
#include "windows/captions.h"
#include "windows/controls.h"
#include "windows/fonts.h"
#include "windows/form.h"
#include "windows/message.h"
#include "windows/registry.h"

using namespace forms;

namespace {

// A small right-to-left window with one control of each kind the rules speak of.
constexpr ControlDesc kControls[] = {
    {.name = "Shape1",
     .kind = Kind::Shape,
     .left = 300,
     .top = 300,
     .width = 1500,
     .height = 600,
     .borderColor = 0xFFFFFF},
    {.name = "Label1",
     .kind = Kind::Label,
     .left = 150,
     .top = 150,
     .width = 1500,
     .height = 900,
     .text = "first second third fourth fifth sixth seventh eighth ninth tenth eleventh twelfth thirteenth "
             "fourteenth fifteenth sixteenth seventeenth eighteenth nineteenth twentieth",
     .back = 0x000000,
     .fore = 0xFFFFFF},
    {.name = "Label2",
     .kind = Kind::Label,
     .left = 2100,
     .top = 900,
     .width = 900,
     .height = 300,
     .text = "صورة",
     .transparent = true},
    {.name = "Image1", .kind = Kind::Image, .left = 2000, .top = 150, .width = 1500, .height = 1500, .stretch = true},
    {.name = "Text1", .kind = Kind::TextBox, .left = 2100, .top = 300, .width = 900, .height = 300, .text = "abc"},
    {.name = "Timer1", .kind = Kind::Timer},
    {.name = "Picture1",
     .kind = Kind::PictureBox,
     .left = 4000,
     .top = 150,
     .width = 1500,
     .height = 1500,
     .back = 0x808080},
    {.name = "Label3",
     .kind = Kind::Label,
     .container = "Picture1",
     .left = 150,
     .top = 150,
     .width = 600,
     .height = 300,
     .text = "in",
     .rightToLeft = true},
};
constexpr FormLayout kLayout{
    .window =
        {.name = "Form24", .caption = "test", .width = 6000, .height = 3000, .back = 0x000040, .rightToLeft = true},
    .controls = kControls,
};

// Rows of the label's picture that hold any light pixel.
QList<int> InkedRows(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) > 128) {
                rows << y;
                break;
            }
    return rows;
}

// A box painted in the system colours, so that the edge is the only thing drawn in them.
void SetColorsForTest(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, Qt::white);
    widget->setPalette(palette);
}

}  // namespace

class RuntimeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { testing_support::ResetProgram(); }

    void placesControlsFromTheLeftAlsoRightToLeft() {
        std::unique_ptr<Form> form(BuildForm(FormId::Form24, kLayout));
        QCOMPARE(form->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(form->client()->size(), QSize(400, 200));
        QCOMPARE(form->control<Label>("Label1")->geometry(), QRect(10, 10, 100, 60));
        QCOMPARE(form->control<Container>("Picture1")->geometry(), QRect(266, 10, 100, 100));
        QCOMPARE(form->control<Label>("Label3")->parentWidget(), form->control<Container>("Picture1"));
        QCOMPARE(form->control<Label>("Label3")->pos(), QPoint(10, 10));
    }

    void readingOrderIsSetControlByControl() {
        std::unique_ptr<Form> form(BuildForm(FormId::Form24, kLayout));
        // The window reads right to left; a control that does not ask for it does not.
        QCOMPARE(form->control<Label>("Label1")->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(form->control<TextBox>("Text1")->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(form->control<Label>("Label3")->layoutDirection(), Qt::RightToLeft);
    }

    void labelsWrapFromTheTopAndCutOffBelow() {
        std::unique_ptr<Form> form(BuildForm(FormId::Form24, kLayout));
        form->show();
        auto* label = form->control<Label>("Label1");
        const QList<int> rows = InkedRows(label);
        QVERIFY(!rows.isEmpty());
        // Top-aligned: the first line starts at the top, not centred.
        QVERIFY2(rows.first() < 6, qPrintable(QString::number(rows.first())));
        // Wrapped into several lines that fill the label down to its foot (the text is longer than fits).
        QVERIFY2(rows.last() > label->height() - 14, qPrintable(QString::number(rows.last())));
        QCOMPARE(label->text().left(5), QStringLiteral("first"));
    }

    void aLineStartingAboveTheFootIsDrawnCut() {
        Label label;
        label.setFont(DefaultFont());
        label.setBackColor(Qt::black);
        label.setForeColor(Qt::white);
        label.setText(QStringLiteral("one two three four five six seven eight nine ten"));
        const qreal spacing = LineSpacing(label.font());
        // Room for two lines and the top half of a third.
        label.resize(QFontMetrics(label.font()).horizontalAdvance(QStringLiteral("three")) + 4,
                     static_cast<int>(spacing * 2.5));
        const QList<int> rows = InkedRows(&label);
        QVERIFY(!rows.isEmpty());
        QVERIFY2(rows.last() >= static_cast<int>(spacing * 2), qPrintable(QString::number(rows.last())));
    }

    void windowedControlsLieInFrontOfGraphicOnes() {
        std::unique_ptr<Form> form(BuildForm(FormId::Form24, kLayout));
        form->show();
        // Image1 is listed before Text1, but a text box is windowed and stands in front.
        QCOMPARE(form->client()->childAt(QPoint(150, 25)), form->control<TextBox>("Text1"));
        // Label2 is listed before Image1: the earlier graphic control stands in front and takes the click.
        QCOMPARE(form->client()->childAt(QPoint(145, 65)), form->control<Label>("Label2"));
        // Shape1 is listed in front of Label1 but takes no mouse input: the label gets the click.
        QSignalSpy clicks(form->control<Label>("Label1"), &Label::clicked);
        QCOMPARE(driver::ClickAt(form->client(), QPoint(50, 30)), form->control<Label>("Label1"));
        QCOMPARE(clicks.count(), 1);
    }

    void timerKeepsItsCountdownForItsOwnInterval() {
        std::unique_ptr<Form> form(BuildForm(FormId::Form24, kLayout));
        auto* timer = form->control<Timer>("Timer1");
        QVERIFY(!timer->isRunning());
        timer->setInterval(1000);
        QTest::qWait(150);
        timer->setInterval(1000);
        QVERIFY2(timer->remainingTime() < 900, qPrintable(QString::number(timer->remainingTime())));
        timer->setInterval(2000);
        QVERIFY(timer->remainingTime() > 1900);
        timer->setInterval(0);
        QVERIFY(!timer->isRunning());
    }

    void comboKeepsItsDesignTextAndTypingChoosesNothing() {
        ComboBox combo;
        combo.setDesignText(QStringLiteral("choose"));
        QSignalSpy clicks(&combo, &ComboBox::clicked);
        combo.appendItem(QStringLiteral("one"));
        combo.appendItem(QStringLiteral("two"));
        QCOMPARE(combo.listIndex(), -1);
        QCOMPARE(combo.currentText(), QStringLiteral("choose"));
        combo.show();
        combo.lineEdit()->clear();
        QTest::keyClicks(combo.lineEdit(), QStringLiteral("two"));
        QTest::keyClick(combo.lineEdit(), Qt::Key_Return);
        QCOMPARE(combo.listIndex(), -1);
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(combo.count(), 2);
        // Leaving the field with the typed text does not choose the matching entry either.
        QLineEdit elsewhere;
        elsewhere.show();
        elsewhere.setFocus();
        QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(combo.lineEdit(), &focusOut);
        Q_EMIT combo.lineEdit()->editingFinished();
        QCOMPARE(combo.listIndex(), -1);
        QCOMPARE(clicks.count(), 0);
        // The wheel over a list that has not the focus chooses nothing.
        QWheelEvent wheel(QPointF(5, 5), combo.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&combo, &wheel);
        QCOMPARE(combo.listIndex(), -1);
        QCOMPARE(clicks.count(), 0);
        // An arrow key chooses an entry and counts as the list's click.
        QTest::keyClick(&combo, Qt::Key_Down);
        QCOMPARE(combo.listIndex(), 0);
        QCOMPARE(clicks.count(), 1);
    }

    void anOpenedListWithNothingChosenHighlightsNothing() {
        ComboBox combo;
        combo.setDesignText(QStringLiteral("choose"));
        QSignalSpy clicks(&combo, &ComboBox::clicked);
        for (const char* entry : {"one", "two", "three"}) combo.appendItem(QString::fromLatin1(entry));
        combo.show();
        combo.showPopup();
        QAbstractItemView* list = combo.view();
        QTRY_VERIFY(list->isVisible());
        QVERIFY(!list->currentIndex().isValid());
        // Return on the opened list chooses nothing.
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(combo.listIndex(), -1);
        // The first Down highlights the first entry, and Return then chooses it.
        if (!list->isVisible()) combo.showPopup();
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex().row(), 0);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(combo.listIndex(), 0);
    }

    void theMessageBoxHasAnOkButtonWithoutIcon() {
        forms::SetMessageSeam(nullptr);
        bool checked = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), QString::fromUtf8(kProgramTitle));
            QCOMPARE(box->buttons().size(), 1);
            QCOMPARE(box->standardButton(box->buttons().front()), QMessageBox::Ok);
            QVERIFY(box->buttons().front()->icon().isNull());
            QCOMPARE(box->icon(), QMessageBox::NoIcon);
            checked = true;
            box->accept();
        });
        ShowMessage(QStringLiteral("نص"));
        QVERIFY(checked);
    }

    void aBorderedTextBoxHasTheSunkenEdge() {
        TextBox box;
        box.setSunkenBorder(true);
        box.resize(60, 20);
        SetColorsForTest(&box);
        const QImage image = box.grab().toImage();
        const QPalette& colours = QApplication::palette();
        // Dark above and to the left, light below and to the right.
        QCOMPARE(QColor(image.pixel(10, 0)).rgb(), colours.color(QPalette::Mid).rgb());
        QCOMPARE(QColor(image.pixel(0, 10)).rgb(), colours.color(QPalette::Mid).rgb());
        QCOMPARE(QColor(image.pixel(10, 1)).rgb(), colours.color(QPalette::Shadow).rgb());
        QCOMPARE(QColor(image.pixel(10, 19)).rgb(), colours.color(QPalette::Light).rgb());
        QCOMPARE(QColor(image.pixel(59, 10)).rgb(), colours.color(QPalette::Light).rgb());
    }

    void aListsDropButtonKeepsTheSystemColours() {
        std::unique_ptr<Form> calculator(Registry::instance().create(FormId::Form1));
        auto* female = calculator->control<ComboBox>("Combo1");
        QVERIFY(female);
        QCOMPARE(female->lineEdit()->palette().color(QPalette::Base), QColor(0x80, 0x00, 0x00));
        // The drop button (at the left of a right-to-left list) is drawn in the button colour, not in
        // the field's dark red.
        const QImage drawn = female->grab().toImage();
        const QColor button = QApplication::palette().color(QPalette::Button);
        const QColor beside = drawn.pixelColor(4, drawn.height() / 4);
        QVERIFY2(std::abs(beside.red() - button.red()) < 24 && std::abs(beside.green() - button.green()) < 24 &&
                     std::abs(beside.blue() - button.blue()) < 24,
                 qPrintable(beside.name()));
    }

    void selfDrawnControlsSpeakQt() {
        std::unique_ptr<Form> form(BuildForm(FormId::Form24, kLayout));
        auto* label = form->control<Label>("Label2");
        QCOMPARE(label->property("text").toString(), QStringLiteral("صورة"));
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(label);
        QVERIFY(spoken);
        QCOMPARE(spoken->role(), QAccessible::StaticText);
        QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("صورة"));
        label->setText(QStringLiteral("اخر"));
        QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("اخر"));
        QCOMPARE(QAccessible::queryAccessibleInterface(form->control<Image>("Image1"))->role(), QAccessible::Graphic);
        auto* box = form->control<Container>("Picture1");
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->role(), QAccessible::Pane);
        QCOMPARE(box->property("picturePath").toString(), QString());
        form->control<Image>("Image1")->setPicture(LoadPicture(QStringLiteral("Form13/Image1.png")));
        QCOMPARE(form->control<Image>("Image1")->property("picturePath").toString(),
                 QStringLiteral("Form13/Image1.png"));
    }

    void aDoubleClickIsOneClick() {
        std::unique_ptr<Form> form(BuildForm(FormId::Form24, kLayout));
        form->show();
        auto* label = form->control<Label>("Label2");
        QSignalSpy clicks(label, &Label::clicked);
        QTest::mouseClick(label, Qt::LeftButton);
        QTest::mouseDClick(label, Qt::LeftButton);
        QTest::mouseRelease(label, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
    }

    void captionsBreakAtSpacesOnly() {
        const QFont font = DefaultFont();
        const QFontMetrics metrics(font);
        const int narrow = metrics.horizontalAdvance(QStringLiteral("abcdef-ghijkl")) / 2;
        // No break after a hyphen or a slash, however narrow the label: only at spaces.
        QCOMPARE(LabelLines(QStringLiteral("abcdef-ghijkl mnop"), font, narrow),
                 QStringList({"abcdef-ghijkl", "mnop"}));
        const QString carrier = QStringLiteral(" اينو  /حامل للاينو ");
        for (const QString& line : LabelLines(carrier, font, metrics.horizontalAdvance(QStringLiteral("اينو  /حا"))))
            QVERIFY2(!line.endsWith(QLatin1Char('/')), qPrintable(line));
        // A wide label keeps the caption on one line; a line break always breaks.
        QCOMPARE(LabelLines(QStringLiteral("one two\r\nthree"), font, 1000), QStringList({"one two", "three"}));
        // A line of spaces takes the next word, however wide.
        QCOMPARE(LabelLines(QStringLiteral("     abcdef-ghijkl mnop"), font, narrow),
                 QStringList({"     abcdef-ghijkl", "mnop"}));
    }

    void aLabelBreaksOnlyTheLinesItShows() {
        const QFont font = DefaultFont();
        const int width = QFontMetrics(font).horizontalAdvance(QStringLiteral("abcdef-ghijkl"));
        const QString captions[] = {
            QStringLiteral("first second third fourth fifth sixth seventh eighth ninth tenth"),
            QStringLiteral("one\r\ntwo three four five six\r\n\r\nseven"),
            QStringLiteral("      ") + QString(40, QLatin1Char('x')) + QStringLiteral(" short words after it"),
            QString(300, QChar(u'ب')),
            QString(),
        };
        for (const QString& caption : captions) {
            const QStringList all = LabelLines(caption, font, width);
            for (const qsizetype shown : {0, 1, 2, 3, 50})
                QCOMPARE(LabelLines(caption, font, width, shown), all.mid(0, shown));
        }
    }

    void textSetByCodeShowsFromItsBeginning() {
        TextBox box;
        box.resize(40, 20);
        box.setText(QStringLiteral("apaapaVblV+bl and more"));
        QCOMPARE(box.cursorPosition(), 0);
    }

    void memoBoxGivesBackExactlyWhatItWasGiven() {
        MemoBox memo;
        memo.setText(QStringLiteral("line one\r\nline two   "));
        QCOMPARE(memo.text(), QStringLiteral("line one\r\nline two   "));
        memo.setText(QString());
        QCOMPARE(memo.text(), QString());
    }

    // Setting the text a box already shows looks the same as setting any other: the text as given, from
    // its beginning, in the box's alignment and reading order.
    void memoBoxShowsTheSameTextAgainAsAnyOther() {
        MemoBox memo;
        memo.resize(120, 60);
        memo.setTextAlignment(Qt::AlignHCenter);
        memo.show();
        QString text;
        for (int i = 0; i < 30; ++i) text += QStringLiteral("line %1\r\n").arg(i);
        memo.setText(text);

        // Scrolled to the end with a selection there.
        memo.moveCursor(QTextCursor::End);
        memo.moveCursor(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
        QVERIFY(memo.verticalScrollBar()->value() > 0);
        memo.setText(text);
        QCOMPARE(memo.textCursor().position(), 0);
        QVERIFY(!memo.textCursor().hasSelection());
        QCOMPARE(memo.verticalScrollBar()->value(), 0);

        // Scrolled alone, the cursor still at the start.
        memo.verticalScrollBar()->setValue(memo.verticalScrollBar()->maximum());
        memo.setText(text);
        QCOMPARE(memo.verticalScrollBar()->value(), 0);

        // Typed into, and the cursor back at the start: the given text replaces what was typed.
        driver::TypeText(&memo, QStringLiteral("typed "));
        memo.moveCursor(QTextCursor::Start);
        memo.setText(text);
        QCOMPARE(memo.text(), text);
        QCOMPARE(memo.toPlainText(), QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

        // A reading order changed since is taken up, as by any text.
        memo.setLayoutDirection(Qt::RightToLeft);
        memo.setText(text);
        QCOMPARE(memo.document()->defaultTextOption().textDirection(), Qt::RightToLeft);
        QCOMPARE(memo.document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    }

    void scrollBarRunsLeftToRightAndChangesOnRelease() {
        HScrollBar bar;
        bar.setRange(0, 4);
        QCOMPARE(bar.layoutDirection(), Qt::LeftToRight);
        QVERIFY(!bar.hasTracking());
        QSignalSpy changes(&bar, &HScrollBar::changed);
        bar.setValue(5);
        QCOMPARE(bar.value(), 4);
        QCOMPARE(changes.count(), 1);
        bar.setValue(4);
        QCOMPARE(changes.count(), 1);
    }

    void registryRaisesAnOpenWindowAndRecreatesAClosedOne() {
        auto& registry = Registry::instance();
        int loads = 0;
        registry.define(FormId::Form24, {&kLayout, [&loads](Form& form) {
                                             ++loads;
                                             form.control<TextBox>("Text1")->setText("loaded");
                                         }});
        QCOMPARE(registry.find(FormId::Form24), nullptr);
        Form* first = registry.open(FormId::Form24);
        QVERIFY(first && first->isVisible());
        first->control<TextBox>("Text1")->setText("typed");
        QCOMPARE(registry.open(FormId::Form24), first);
        QCOMPARE(loads, 1);
        QCOMPARE(first->control<TextBox>("Text1")->text(), QStringLiteral("typed"));

        QPointer<Form> closed = first;
        first->close();
        QCOMPARE(registry.find(FormId::Form24), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(closed.isNull());
        Form* second = registry.open(FormId::Form24);
        QVERIFY(second);
        QCOMPARE(loads, 2);
        QCOMPARE(second->control<TextBox>("Text1")->text(), QStringLiteral("loaded"));
        registry.define(FormId::Form24, {});
    }

    void namesThatNoWindowHasAreRecorded() {
        std::unique_ptr<Form> form(BuildForm(FormId::Form24, kLayout));
        QVERIFY(form->control<Label>("Text1") == nullptr);  // wrong kind
        QVERIFY(form->control<Label>("Nothing") == nullptr);
        QCOMPARE(MissingControlNames(), QStringList({"Form24.Text1", "Form24.Nothing"}));
    }
};

QTEST_MAIN(RuntimeTest)
#include "runtime_test.moc"
