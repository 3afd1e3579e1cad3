// What the reader must be able to see: scroll bars that show there is more, borders that leave the
// texts they frame alone, captions that fit their labels, codes that read the same in every label.

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QScrollBar>
#include <QSet>
#include <QtTest>
#include <string>

#include "catalogue/catalogue.h"
#include "mating/mating.h"
#include "test_support.h"
#include "windows/captions.h"
#include "windows/controls.h"
#include "windows/fonts.h"
#include "windows/form.h"
#include "windows/layout_fonts.h"
#include "windows/layouts.h"
#include "windows/registry.h"

using namespace forms;

namespace {

QString ControlName(const QWidget* control) {
    return control->window()->objectName() + QLatin1Char('.') + control->objectName();
}

bool Contains(const QImage& image, const QRect& area, QColor color) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == color) return true;
    return false;
}

// The rooms of a label's caption lines, in its container's coordinates.
QList<QRectF> LineRooms(const Label* label) {
    QList<QRectF> rooms;
    for (const QRectF& room : label->captionRoom()) rooms << room.translated(label->pos());
    return rooms;
}

// What a control in front of a label hides of their container: a transparent label only its
// letters, a shape its border, a line nothing that a caption's room would show, anything else itself.
QList<QRectF> HiddenBy(const QWidget* control) {
    if (const auto* label = qobject_cast<const Label*>(control))
        return label->isTransparent() ? LineRooms(label) : QList<QRectF>{QRectF(label->geometry())};
    if (const auto* shape = qobject_cast<const Shape*>(control)) {
        const QRectF area = shape->geometry();
        const qreal border = shape->borderWidth();
        return {QRectF(area.left(), area.top(), area.width(), border),
                QRectF(area.left(), area.bottom() + 1 - border, area.width(), border),
                QRectF(area.left(), area.top(), border, area.height()),
                QRectF(area.right() + 1 - border, area.top(), border, area.height())};
    }
    if (qobject_cast<const Line*>(control)) return {};
    return {QRectF(control->geometry())};
}

// Every label of the window whose caption needs more room than it has: lines beyond its edges (a
// line's box holds a pixel of leading below its letters), or letters under a control shown in front
// of it (a line's box holds a pixel or two above its letters).
QSet<QString> UnfitCaptions(const Form* form) {
    QSet<QString> unfit;
    for (const Label* label : form->findChildren<Label*>()) {
        if (label->text().isEmpty()) continue;
        const QRectF own = QRectF(label->rect()).adjusted(-0.5, -1, 0.5, 1);
        for (const QRectF& room : label->captionRoom())
            if (!own.contains(room)) unfit << ControlName(label) + QStringLiteral(" overflows");
        if (!label->isVisibleTo(form)) continue;
        const QObjectList siblings = label->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(label) + 1; i < siblings.size(); ++i) {
            const auto* front = qobject_cast<const QWidget*>(siblings[i]);
            if (!front || !front->isVisibleTo(form)) continue;
            for (const QRectF& room : LineRooms(label))
                for (const QRectF& hidden : HiddenBy(front)) {
                    const QRectF cut = hidden.intersected(room);
                    if (cut.width() > 1 && cut.height() > 2)
                        unfit << ControlName(label) + QStringLiteral(" under ") + front->objectName();
                }
        }
    }
    return unfit;
}

// The longest result text of any two varieties of the catalogue.
QString LongestResult() {
    std::string longest;
    for (int cockAt = 0; cockAt < core::kVarietyCount; ++cockAt)
        for (int henAt = 0; henAt < core::kVarietyCount; ++henAt) {
            const auto cock = core::LookupVariety(cockAt, core::ParentSide::Cock);
            const auto hen = core::LookupVariety(henAt, core::ParentSide::Hen);
            if (cock->picture.empty() || hen->picture.empty()) continue;  // the void rows
            core::MatingInput input;
            for (size_t slot = 0; slot < 4; ++slot) {
                input.cock[slot] = std::string(cock->slots[slot]);
                input.hen[slot] = std::string(hen->slots[slot]);
            }
            std::string result = core::ComputeMating(input).resultText;
            if (result.size() > longest.size()) longest = std::move(result);
        }
    return QString::fromStdString(longest);
}

// Where the layouts' own placing overlaps a caption with a control in front of it.
// clang-format off
const QSet<QString> kOverlapsByDesign = {
    // The upper strand starts behind the opaque name label and slides down from under it.
    QStringLiteral("Form4.Label2 under Label10"),
    // The page number stands over the right end of the help window's heading.
    QStringLiteral("Form16.Label1 under Label3"),
};
// clang-format on

}  // namespace

class LegibilityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { testing_support::ResetProgram(); }

    void multiLineBoxesShowTheirScrollBar_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("designTextOverflows");
        for (const char* box : {"Text1", "Text2", "Text3", "Text4"})
            QTest::newRow(box) << int(FormId::Form5) << box << true;
        QTest::newRow("result box") << int(FormId::Form1) << "Text1" << false;
        QTest::newRow("chick codes") << int(FormId::Form8) << "Text1" << false;
    }

    // Raised arrow buttons and a thumb on a light trough, in the system's colours only: never a flat
    // strip in the colours of the box or the window around it.
    void multiLineBoxesShowTheirScrollBar() {
        QFETCH(int, form);
        QFETCH(QString, box);
        QFETCH(bool, designTextOverflows);
        testing_support::MessageRecorder messages;
        testing_support::SoundRecorder sounds;
        Form* window = Registry::instance().open(static_cast<FormId>(form));
        auto* memo = window->control<MemoBox>(box);
        QVERIFY(memo);
        if (!designTextOverflows) memo->setText(QStringLiteral("Dbl D+bl\r\n").repeated(30));
        QScrollBar* bar = memo->verticalScrollBar();
        QVERIFY(bar->isVisibleTo(window));
        QVERIFY(bar->maximum() > 0);

        const QRect area(bar->mapTo(memo, QPoint(0, 0)), bar->size());
        bar->setValue(bar->minimum());
        const QImage atStart = memo->grab(area).toImage();
        bar->setValue(bar->maximum());
        const QImage atEnd = memo->grab(area).toImage();

        const QPalette& system = QApplication::palette();
        QSet<QRgb> systemColours;
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            systemColours << system.color(QPalette::Active, static_cast<QPalette::ColorRole>(role)).rgb();
        for (int y = 0; y < atStart.height(); ++y)
            for (int x = 0; x < atStart.width(); ++x)
                QVERIFY2(systemColours.contains(atStart.pixelColor(x, y).rgb()),
                         qPrintable(QStringLiteral("%1 at %2, %3").arg(atStart.pixelColor(x, y).name()).arg(x).arg(y)));
        const int side = area.width();
        const QColor arrow = system.color(QPalette::ButtonText);
        QVERIFY(Contains(atStart, QRect(0, 0, side, side), arrow));
        QVERIFY(Contains(atStart, QRect(0, area.height() - side, side, side), arrow));
        // The thumb stands apart from the trough: the track looks otherwise at its two ends.
        const QRect track(0, side, side, area.height() - 2 * side);
        QVERIFY(atStart.copy(track) != atEnd.copy(track));
    }

    void wideBordersAreCentredOnTheOutline_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("one pixel") << 1;
        QTest::newRow("three") << 3;
        QTest::newRow("ten") << 10;
    }

    // Half of the border, the smaller half of an odd one, lies outside the outline, on every side.
    void wideBordersAreCentredOnTheOutline() {
        QFETCH(int, width);
        QWidget ground;
        ground.resize(100, 80);
        ground.setAutoFillBackground(true);
        QPalette white = ground.palette();
        white.setColor(QPalette::Window, Qt::white);
        ground.setPalette(white);
        auto* shape = new Shape(&ground);
        shape->setStyle(ShapeKind::Rectangle, width, Qt::black, false, QColor());
        const QRect outline(20, 15, 60, 50);
        shape->setOutline(outline);
        const QImage drawn = ground.grab().toImage();
        const int outside = width / 2;
        auto isBorder = [&](int x, int y) { return drawn.pixelColor(x, y) == QColor(Qt::black); };
        const int midX = outline.center().x(), midY = outline.center().y();
        for (int step = -1; step <= width; ++step) {
            const bool inBorder = step >= 0 && step < width;
            const int depth = step - outside;  // into the shape from its outline
            QCOMPARE(isBorder(outline.left() + depth, midY), inBorder);
            QCOMPARE(isBorder(outline.right() - depth, midY), inBorder);
            QCOMPARE(isBorder(midX, outline.top() + depth), inBorder);
            QCOMPARE(isBorder(midX, outline.bottom() - depth), inBorder);
        }
    }

    // The chick strip's notes frame leaves the code label in front of it whole: the frame's border,
    // ten pixels wide, ends two pixels before the label.
    void theNotesFrameLeavesItsLabelsWhole() {
        Form* strip = Registry::instance().open(FormId::Form12);
        auto* code = strip->control<Label>("Label68");
        QVERIFY(code);
        const QImage drawn = strip->client()->grab().toImage();
        const QColor black(Qt::black), back(0x00, 0x40, 0x00);
        QCOMPARE(drawn.pixelColor(code->x(), code->y() + 1), back);
        QCOMPARE(drawn.pixelColor(code->x() + 1, code->y() + 1), back);
        // The border: from five pixels outside the frame's outline (at 40) to five inside.
        QCOMPARE(drawn.pixelColor(35, code->y()), black);
        QCOMPARE(drawn.pixelColor(44, code->y()), black);
        QVERIFY(drawn.pixelColor(46, code->y()) != black);
    }

    // Every window as it opens, every mutation of the mutation pictures, every value of every scroll
    // bar, and the mating chart showing the longest result of the catalogue.
    void everyCaptionFitsItsLabel() {
        testing_support::MessageRecorder messages;
        testing_support::SoundRecorder sounds;
        QSet<QString> unfit;
        for (const LayoutEntry& entry : AllLayouts()) {
            Form* form = Registry::instance().open(entry.id);
            QVERIFY(form);
            unfit |= UnfitCaptions(form);
            for (HScrollBar* bar : form->findChildren<HScrollBar*>())
                for (int value = bar->minimum(); value <= bar->maximum(); ++value) {
                    bar->setValue(value);
                    unfit |= UnfitCaptions(form);
                }
        }

        Form* mutations = Registry::instance().find(FormId::Form3);
        for (const char* button : {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6", "Image7", "Image8",
                                   "Label5", "Image11", "Image10", "Label6"}) {
            auto* control = mutations->anyControl(QString::fromLatin1(button));
            QVERIFY2(control, button);
            QMetaObject::invokeMethod(control, "clicked");
            unfit |= UnfitCaptions(mutations);
        }

        Form* calculator = Registry::instance().find(FormId::Form1);
        calculator->control<MemoBox>("Text1")->setText(LongestResult());
        Form* chart = Registry::instance().find(FormId::Form4);
        for (const auto& [timer, ticks] : {std::pair{"Timer1", 50}, {"Timer2", 49}, {"Timer3", 1}})
            for (int tick = 0; tick < ticks; ++tick) chart->control<Timer>(timer)->fireForTest();
        QVERIFY(chart->control<Label>("Label11")->isVisibleTo(chart));
        QCOMPARE(chart->control<Label>("Label11")->text(), calculator->control<MemoBox>("Text1")->text());
        unfit |= UnfitCaptions(chart);

        QStringList unexpected = (unfit - kOverlapsByDesign).values();
        unexpected.sort();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QStringLiteral("\n"))));
        // The list stays true: each overlap it names is still there.
        for (const QString& overlap : kOverlapsByDesign) QVERIFY2(unfit.contains(overlap), qPrintable(overlap));
    }

    void captionsTakeTheirStandInFontUnlessItLosesLines_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");  // empty: the label's own
        QTest::addColumn<bool>("condensed");
        const int translator = int(FormId::Form8);
        QTest::newRow("fits as it is") << translator << "Label6"
                                       << "D ark" << false;
        QTest::newRow("fits condensed") << translator << "Label6"
                                        << "Ed ged factor" << true;
        QTest::newRow("too long for any") << translator << "Label6"
                                          << "Ed ged factor and a good deal more" << false;
        // Two lines of the notes' narrow face at the legacy spacing, as they were laid out.
        QTest::newRow("the notes' two lines") << int(FormId::Form12) << "Label71" << QString() << false;
    }

    // A caption that its stand-in draws too wide for the label is drawn condensed, as little as keeps
    // its lines, and only then.
    void captionsTakeTheirStandInFontUnlessItLosesLines() {
        QFETCH(int, form);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(bool, condensed);
        Form* window = Registry::instance().open(static_cast<FormId>(form));
        auto* label = window->control<Label>(name);
        QVERIFY(label);
        if (caption.isEmpty())
            caption = label->text();
        else
            label->setText(caption);
        const QList<QRectF> rooms = label->captionRoom();
        const QFontMetricsF full(label->font());
        const QStringList lines = LabelLines(caption, label->font(), label->width());
        if (condensed) {
            QVERIFY(lines.size() > 1);
            QCOMPARE(rooms.size(), 1);
            QVERIFY(rooms.first().width() < full.horizontalAdvance(caption) - 1);
            QVERIFY(rooms.first().right() <= label->width() + 0.5);
        } else {
            // Its lines as the stand-in breaks them, at its own width.
            QCOMPARE(qRound(rooms.first().width()), qRound(full.horizontalAdvance(lines.first().trimmed())));
        }
    }

    void codesKeepTheirSignsInRightToLeftLabels_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("a sign at the line's end") << "Dbla+ bl"
                                                  << "Dbla+";
        QTest::newRow("a code split at its space") << "Dbl Ed+ bl"
                                                   << "Dbl Ed+";
        QTest::newRow("a lone sign after a code") << "apa bl + bl"
                                                  << "apa bl +";
        QTest::newRow("a sign at the line's start") << "+bl Dbl+"
                                                    << "+bl";
        QTest::newRow("two codes of a result") << "bl+bl+ Dbl+Dbl+"
                                               << "bl+bl+";
    }

    // A line of codes reads the same in a right-to-left label as in a left-to-right one: no sign
    // moves to the far side of its code. What the label holds stays as it was given.
    void codesKeepTheirSignsInRightToLeftLabels() {
        QFETCH(QString, caption);
        QFETCH(QString, firstLine);
        const QFont font = LegacyFont(fonts::kSans135);  // the mating chart's result label
        const int width = qCeil(QFontMetricsF(font).horizontalAdvance(firstLine)) + 4;
        QCOMPARE(LabelLines(caption, font, width).first(), firstLine);
        QImage drawn[2];
        for (bool rtl : {false, true}) {
            Label label;
            label.setFont(font);
            label.resize(width, 60);
            label.setAlignment(Align::Right);
            label.setReadingRightToLeft(rtl);
            label.setBackColor(Qt::white);
            label.setForeColor(Qt::black);
            label.setText(caption);
            drawn[rtl] = label.grab().toImage();
            QCOMPARE(label.text(), caption);
        }
        QCOMPARE(drawn[true], drawn[false]);
    }

    void onlyTheSignsOfCodesAreMarked_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown");
        const QString mark(QChar(0x200E));
        QTest::newRow("closing sign") << "Dbl Dbl+"
                                      << "Dbl Dbl+" + mark;
        QTest::newRow("opening sign") << "+bl" << mark + "+bl";
        QTest::newRow("signs within") << "D+bl D*bl"
                                      << "D+bl D*bl";
        QTest::newRow("sign before a comma") << "bl+، ثم"
                                             << "bl+" + mark + "، ثم";
        QTest::newRow("lone sign after a code") << "apa bl + bl"
                                                << "apa bl +" + mark + " bl";
        // The sentence's own punctuation and signs stay as the sentence reads them.
        QTest::newRow("comma after a code") << "مثل D+D ، واذا"
                                            << "مثل D+D ، واذا";
        QTest::newRow("sign between words") << "بعلامة + فهذا"
                                            << "بعلامة + فهذا";
        QTest::newRow("bracketed word") << "الحمض (DNA) النووى"
                                        << "الحمض (DNA) النووى";
        QTest::newRow("number") << "الصفحه رقم 18"
                                << "الصفحه رقم 18";
    }

    void onlyTheSignsOfCodesAreMarked() {
        QFETCH(QString, line);
        QFETCH(QString, shown);
        QCOMPARE(WithCodesHeldTogether(line), shown);
    }
};

QTEST_MAIN(LegibilityTest)
#include "legibility_test.moc"
