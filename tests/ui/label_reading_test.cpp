// Arabic in left-to-right labels reads in order on every line as it is drawn, wherever the line
// breaks: each word, with the full stops, commas and brackets that touch it and the Latin words within
// it, stands to the left of the word before it.

#include <QGlyphRun>
#include <QTextLayout>
#include <QtTest>

#include "test_support.h"
#include "windows/controls.h"
#include "windows/form.h"
#include "windows/layouts.h"

using namespace forms;

namespace {

// The words of a laid-out line, as the spans of x that their glyphs cover, in the order of the text.
// Words part at spaces and no-break spaces alike; the invisible marks of reading order at a word's
// ends take no part (their empty glyphs are placed anywhere on the line).
QList<QPair<qreal, qreal>> WordSpans(const QTextLayout& layout) {
    const QString text = layout.text();
    const auto invisible = [&text](qsizetype i) { return text[i].category() == QChar::Other_Format; };
    QList<QPair<qreal, qreal>> spans;
    qsizetype start = 0;
    for (qsizetype end = 0; end <= text.size(); ++end) {
        if (end < text.size() && text[end] != QLatin1Char(' ') && text[end] != QChar::Nbsp) continue;
        qsizetype from = start, to = end;
        while (from < to && invisible(from)) ++from;
        while (to > from && invisible(to - 1)) --to;
        QRectF box;
        if (to > from)
            for (const QGlyphRun& run : layout.glyphRuns(int(from), int(to - from))) box |= run.boundingRect();
        if (!box.isEmpty()) spans.push_back({box.left(), box.right()});
        start = end + 1;
    }
    return spans;
}

// The first line of a left-to-right label with Arabic prose whose words do not run from right to left,
// or nothing. A caption that begins with a Latin code or word reads left to right and is not asked.
QString MisreadLine(const Label& label) {
    if (label.readsRightToLeft() || !label.text().isRightToLeft()) return {};
    constexpr qreal kTolerance = 0.5;  // glyphs of neighbouring words may touch
    for (const QTextLayout* line : label.captionLines()) {
        const auto spans = WordSpans(*line);
        for (qsizetype i = 1; i < spans.size(); ++i)
            if (spans[i].second > spans[i - 1].first + kTolerance) return line->text();
    }
    return {};
}

// Every label of the window that reads left to right and holds Arabic prose, with its line out of
// order if it has one.
int CheckLabels(Form* form, QStringList& misread) {
    int checked = 0;
    for (const Label* label : form->findChildren<Label*>()) {
        if (label->readsRightToLeft() || !label->text().isRightToLeft()) continue;
        ++checked;
        if (const QString line = MisreadLine(*label); !line.isEmpty())
            misread << form->objectName() + "." + label->objectName() + ": " + line;
    }
    return checked;
}

}  // namespace

class LabelReadingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { testing_support::ResetProgram(); }

    // The lines of a long description break after full stops and commas, before and after bracketed
    // words, and hold Latin words; a few sizes move the breaks.
    void proseReadsInOrderWhereverItsLinesBreak_data() {
        QTest::addColumn<QString>("caption");
        QTest::newRow("full stop and comma at line ends")
            << QStringLiteral("لون الفيشر العادى اخضر زرعى، يغمق ناحية الظهر. الجبهه والوجه احمر برتقالى.");
        QTest::newRow("a Latin word in brackets")
            << QStringLiteral("وافضل طريقه لمعرفة الجنس هى تحليل الحمض النووى (DNA). ظهرت فى الفيشر اكثر من عشر طفرات");
        QTest::newRow("a line that begins with a Latin word")
            << QStringLiteral("اما الاسم العلمى فهو باستيل (apa) ويضاف الى لون الطائر: باستيل جرين");
        QTest::newRow("spaces at the ends") << QStringLiteral("  ماسكيد، (DNA) ");
    }
    void proseReadsInOrderWhereverItsLinesBreak() {
        QFETCH(QString, caption);
        Label label;
        label.setFont(QFont(QStringLiteral("MS Sans Serif"), 12));
        label.setAlignment(Align::Center);
        label.setText(caption);
        bool broken = false;
        for (int width = 60; width <= 600; width += 7) {
            label.resize(width, 400);
            QCOMPARE(MisreadLine(label), QString());
            broken = broken || label.captionLines().size() > 1;
        }
        QVERIFY(broken);
        QCOMPARE(label.text(), caption);  // the caption stays as it was given
    }

    // Spaces before a word still move it to the right, as in any left-to-right label: captions use them
    // to set a word off the centre.
    void spacesBeforeAWordKeepTheirSide() {
        Label label;
        label.setAlignment(Align::Center);
        label.resize(300, 40);
        const auto centreOfWord = [&label](const QString& caption) {
            label.setText(caption);
            const auto spans = WordSpans(*label.captionLines().front());
            return spans.size() == 1 ? (spans[0].first + spans[0].second) / 2 : -1.0;
        };
        const qreal centred = centreOfWord(QStringLiteral("ماسكيد،"));
        QVERIFY(centred > 0);
        QVERIFY(centreOfWord(QStringLiteral("    ماسكيد،")) > centred + 2);
    }

    // Every window at its layout, and the mutation pictures window with each of its descriptions.
    void everyLeftToRightLabelWithArabicReadsInOrder() {
        QStringList misread;
        int checked = 0;
        for (const LayoutEntry& entry : AllLayouts()) {
            Form* form = Registry::instance().open(entry.id);
            QVERIFY(form);
            checked += CheckLabels(form, misread);
        }
        Form* mutations = Registry::instance().find(FormId::Form3);
        QVERIFY(mutations);
        QSet<QString> descriptions{mutations->control<Label>(QStringLiteral("Label2"))->text()};
        for (const char* button : {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6", "Image7", "Image8",
                                   "Label5", "Image11", "Image10", "Label6"}) {
            QWidget* control = mutations->control<QWidget>(QString::fromLatin1(button));
            QVERIFY(control);
            QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, QPoint(5, control->height() / 2));
            checked += CheckLabels(mutations, misread);
            descriptions << mutations->control<Label>(QStringLiteral("Label2"))->text();
        }
        QVERIFY2(misread.isEmpty(), qPrintable(misread.join(QLatin1Char('\n'))));
        QCOMPARE(descriptions.size(), 13);
        QVERIFY(checked > 100);
    }
};

QTEST_MAIN(LabelReadingTest)
#include "label_reading_test.moc"
