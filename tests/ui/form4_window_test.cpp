// The mating chart window: its animation driven tick by tick, and the calculator boxes it reads.

#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <cmath>
#include <set>

#include "test_support.h"
#include "windows/controls.h"
#include "windows/form.h"

namespace {

using forms::FormId;
using forms::Registry;

struct Chart {
    forms::Form* form = nullptr;
    forms::Timer* strands = nullptr;  // Timer1
    forms::Timer* gametes = nullptr;  // Timer2
    forms::Timer* grid = nullptr;     // Timer3
    forms::Label* label[12] = {};     // Label1 to Label11 by number

    forms::Label* operator[](int number) const { return label[number]; }
};

Chart FindChart(forms::Form* form) {
    Chart chart;
    chart.form = form;
    if (!form) return chart;
    chart.strands = form->control<forms::Timer>("Timer1");
    chart.gametes = form->control<forms::Timer>("Timer2");
    chart.grid = form->control<forms::Timer>("Timer3");
    for (int number = 1; number <= 11; ++number)
        chart.label[number] = form->control<forms::Label>(QStringLiteral("Label%1").arg(number));
    return chart;
}

Chart OpenChart() { return FindChart(Registry::instance().open(FormId::Form4)); }

void Fire(forms::Timer* timer, int ticks) {
    for (int i = 0; i < ticks; ++i) timer->fireForTest();
}

// Runs the first two phases up to the first grid tick's eve: the strand timer's 50th tick starts the
// gametes, whose 49th starts the grid.
void RunToGridStart(const Chart& chart) {
    Fire(chart.strands, 50);
    Fire(chart.gametes, 49);
}

// The calculator, when it is built: the chart only reads it.
forms::Form* CreateCalculator() {
    Registry& registry = Registry::instance();
    return registry.isDefined(FormId::Form1) ? registry.create(FormId::Form1) : nullptr;
}

struct Pair {
    QString cock1, cock2, hen1, hen2, hen3, hen4;
};
const Pair kFirstPair{"Dbl", "D*bl", "apa bl", "a bl", "Edbl", "edbl"};
const Pair kSecondPair{"Vbl", "vbl", "Pi bl", "pibl", "dil", "Slt"};

void WritePair(forms::Form* calculator, const Pair& pair) {
    const std::pair<const char*, QString> boxes[] = {{"Text14", pair.cock1}, {"Text15", pair.cock2},
                                                     {"Text18", pair.hen1},  {"Text19", pair.hen2},
                                                     {"Text23", pair.hen3},  {"Text24", pair.hen4}};
    for (const auto& [name, code] : boxes) calculator->control<forms::TextBox>(name)->setText(code);
}

forms::MemoBox* ResultBox(forms::Form* calculator) { return calculator->control<forms::MemoBox>("Text1"); }

QStringList GameteAndGridCaptions(const Chart& chart) {
    QStringList captions;
    for (int number : {4, 3, 5, 6, 7, 8}) captions << chart[number]->text();
    return captions;
}
QStringList Expected(const Pair& pair) {
    // Label4 and Label3 the hen's first two slots; the grid the cock's first two over the hen's last two.
    return {pair.hen1, pair.hen2, pair.cock1, pair.cock2, pair.hen3, pair.hen4};
}

// The label stands where its twips say, at the nearest pixel.
void VerifyAt(const forms::Label* label, float left, float top) {
    QCOMPARE(forms::LeftTwips(label), left);
    QCOMPARE(forms::TopTwips(label), top);
    QCOMPARE(label->pos(),
             QPoint(static_cast<int>(std::lround(left / 15.0)), static_cast<int>(std::lround(top / 15.0))));
}

// The number of separate bands of text rows in white within the widget's area of its window.
int WhiteLineBands(const Chart& chart, const QWidget* widget) {
    const QImage image = chart.form->grab().toImage();
    const QRect area(widget->mapTo(chart.form, QPoint(0, 0)), widget->size());
    int bands = 0;
    bool inBand = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool white = false;
        for (int x = area.left(); x <= area.right() && !white; ++x) {
            const QColor c = image.pixelColor(x, y);
            white = c.red() > 160 && c.green() > 160 && c.blue() > 160;
        }
        if (white && !inBand) ++bands;
        inBand = white;
    }
    return bands;
}

}  // namespace

Q_DECLARE_METATYPE(Pair)

class Form4WindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { testing_support::ResetProgram(); }

    void opensAsDesigned() {
        const Chart chart = OpenChart();
        QVERIFY(chart.form);
        QCOMPARE(chart.form->windowTitle(), QString::fromUtf8(" ريشلان.... مخطط التزاوج"));
        QCOMPARE(chart.form->client()->size(), QSize(312, 304));
        QCOMPARE(chart.form->windowType(), Qt::Tool);
        QVERIFY(forms::MissingControlNames().isEmpty());
        // Only the name label and the strands are on show; the strands' letters pair up.
        for (int number = 1; number <= 11; ++number)
            QCOMPARE(chart[number]->isVisible(), number == 1 || number == 2 || number == 10);
        QCOMPARE(chart[10]->text(), QStringLiteral("Reshlan brain"));
        QVERIFY(!chart[10]->isTransparent());
        const QString upper = chart[2]->text(), lower = chart[1]->text();
        QCOMPARE(upper.size(), lower.size());
        const QString pairs = QStringLiteral("ATCG");
        for (qsizetype i = 0; i < upper.size(); ++i) QCOMPARE(lower[i], pairs[pairs.indexOf(upper[i]) ^ 1]);
        // The load step starts the strands alone.
        QCOMPARE(chart.strands->interval(), 25);
        QVERIFY(chart.strands->isRunning());
        QCOMPARE(chart.gametes->interval(), 0);
        QCOMPARE(chart.grid->interval(), 0);
    }

    void playsItsTimelineTickByTick() {
        const Chart chart = OpenChart();
        QVERIFY(chart.form);

        // Strands: they slide past each other, and at tick 48 give way to the gamete labels.
        for (int n = 1; n <= 50; ++n) {
            chart.strands->fireForTest();
            VerifyAt(chart[1], 240, 2640 - 50 * n);
            VerifyAt(chart[2], 240, 120 + 50 * n);
            QCOMPARE(chart[1]->isVisible(), n < 48);
            QCOMPARE(chart[2]->isVisible(), n < 48);
            QCOMPARE(chart[3]->isVisible(), n >= 48);
            QCOMPARE(chart[4]->isVisible(), n >= 48);
            QCOMPARE(chart.gametes->interval(), n >= 50 ? 50 : 0);
        }
        VerifyAt(chart[4], -2160, 1560);
        VerifyAt(chart[3], 4440, 1560);
        QVERIFY(chart.gametes->isRunning());
        QCOMPARE(chart.strands->interval(), 25);  // it runs on until the first gamete tick

        // Gametes: the first tick stops the strands; at tick 49 the grid starts.
        for (int m = 1; m <= 49; ++m) {
            chart.gametes->fireForTest();
            QCOMPARE(chart.strands->interval(), 0);
            QVERIFY(!chart.strands->isRunning());
            VerifyAt(chart[4], -2160 + 50 * m, 1560);
            VerifyAt(chart[3], 4440 - 50 * m, 1560);
            QCOMPARE(chart.grid->interval(), m >= 49 ? 50 : 0);
            for (int number : {5, 6, 7, 8, 9, 11}) QVERIFY(!chart[number]->isVisible());
        }
        QVERIFY(chart.grid->isRunning());

        // Grid: it shows and spreads, and the message and the result come with its first tick.
        for (int k = 1; k <= 5; ++k) {
            chart.grid->fireForTest();
            VerifyAt(chart[5], 1560, 1560 - 50 * k);
            VerifyAt(chart[6], 2280, 1560 + 50 * k);
            VerifyAt(chart[7], 1560, 1800 + 50 * k);
            VerifyAt(chart[8], 2280, 1800 - 50 * k);
            for (int number : {5, 6, 7, 8, 9, 11}) QVERIFY(chart[number]->isVisible());
        }
        // Nothing is ever stopped in the third phase.
        QCOMPARE(chart.gametes->interval(), 50);
        QCOMPARE(chart.grid->interval(), 50);
    }

    void showsTheCalculatorsCodes_data() {
        QTest::addColumn<Pair>("pair");
        QTest::newRow("pair") << kFirstPair;
        QTest::newRow("no parent chosen") << Pair{};
    }
    void showsTheCalculatorsCodes() {
        QFETCH(Pair, pair);
        forms::Form* calculator = CreateCalculator();
        QVERIFY2(calculator, "the calculator is not built");
        WritePair(calculator, pair);
        const Chart chart = OpenChart();
        QCOMPARE(GameteAndGridCaptions(chart), Expected(pair));
    }

    void copiesTheResultBoxAsItIs_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("emptied") << QString();
        QTest::newRow("line breaks") << QStringLiteral("25 % Dbl\r\n25 % apa\r\n");
        QTest::newRow("spaces kept") << QString(48, QLatin1Char(' '));
    }
    void copiesTheResultBoxAsItIs() {
        QFETCH(QString, text);
        forms::Form* calculator = CreateCalculator();
        QVERIFY2(calculator, "the calculator is not built");
        const Chart chart = OpenChart();
        RunToGridStart(chart);
        ResultBox(calculator)->setText(text);
        QVERIFY(chart[11]->text() != text || text.isEmpty());
        chart.gametes->fireForTest();
        QCOMPARE(chart[11]->text(), text);
    }

    void followsWhatTheUserTyped() {
        forms::Form* calculator = CreateCalculator();
        QVERIFY2(calculator, "the calculator is not built");
        ResultBox(calculator)->setText(QString());
        driver::TypeText(ResultBox(calculator), QStringLiteral("نتيجتى"));
        const Chart chart = OpenChart();
        Fire(chart.strands, 50);
        chart.gametes->fireForTest();
        QCOMPARE(chart[11]->text(), QStringLiteral("نتيجتى"));
    }

    void wrapsALongResultAtItsSpaces() {
        forms::Form* calculator = CreateCalculator();
        QVERIFY2(calculator, "the calculator is not built");
        const Chart chart = OpenChart();
        RunToGridStart(chart);
        chart.grid->fireForTest();
        ResultBox(calculator)->setText(QStringLiteral("Dbl"));
        chart.gametes->fireForTest();
        QCOMPARE(WhiteLineBands(chart, chart[11]), 1);

        QString longText;
        for (int i = 0; i < 12; ++i) longText += QStringLiteral("25 % DblD+bl ");
        ResultBox(calculator)->setText(longText);
        chart.gametes->fireForTest();
        QCOMPARE(chart[11]->text(), longText);
        QCOMPARE(chart[11]->size(), QSize(297, 185));  // it does not grow to fit
        QVERIFY(WhiteLineBands(chart, chart[11]) >= 3);
    }

    void secondOpeningRestartsNothing() {
        forms::Form* calculator = CreateCalculator();
        QVERIFY2(calculator, "the calculator is not built");
        WritePair(calculator, kFirstPair);
        const Chart chart = OpenChart();
        Fire(chart.strands, 20);

        WritePair(calculator, kSecondPair);
        ResultBox(calculator)->setText(QStringLiteral("second result"));
        QCOMPARE(Registry::instance().open(FormId::Form4), chart.form);
        VerifyAt(chart[1], 240, 2640 - 50 * 20);
        VerifyAt(chart[2], 240, 120 + 50 * 20);
        QCOMPARE(chart.strands->interval(), 25);
        QCOMPARE(chart.gametes->interval(), 0);
        QCOMPARE(GameteAndGridCaptions(chart), Expected(kFirstPair));

        // Only the result label follows, from the next gamete tick on.
        Fire(chart.strands, 30);
        chart.gametes->fireForTest();
        QCOMPARE(chart[11]->text(), QStringLiteral("second result"));
        QCOMPARE(GameteAndGridCaptions(chart), Expected(kFirstPair));
    }

    void closingAndOpeningAgainReplays() {
        forms::Form* calculator = CreateCalculator();
        QVERIFY2(calculator, "the calculator is not built");
        WritePair(calculator, kFirstPair);
        Chart chart = OpenChart();
        RunToGridStart(chart);
        Fire(chart.grid, 3);
        QPointer<forms::Form> first = chart.form;
        first->close();
        QTRY_VERIFY(first.isNull());
        QVERIFY(!Registry::instance().find(FormId::Form4));

        WritePair(calculator, kSecondPair);
        chart = OpenChart();
        QVERIFY(chart.form);
        QCOMPARE(GameteAndGridCaptions(chart), Expected(kSecondPair));
        VerifyAt(chart[1], 240, 2640);
        VerifyAt(chart[2], 240, 120);
        VerifyAt(chart[3], 4440, 1560);
        VerifyAt(chart[5], 1560, 1560);
        for (int number = 1; number <= 11; ++number)
            QCOMPARE(chart[number]->isVisible(), number == 1 || number == 2 || number == 10);
        QCOMPARE(chart.strands->interval(), 25);
        QCOMPARE(chart.gametes->interval(), 0);
        QCOMPARE(chart.grid->interval(), 0);
    }

    void keepsTheLastResultOnceTheCalculatorIsClosed() {
        QPointer<forms::Form> calculator = CreateCalculator();
        QVERIFY2(calculator, "the calculator is not built");
        const Chart chart = OpenChart();
        RunToGridStart(chart);
        ResultBox(calculator)->setText(QStringLiteral("the last result"));
        chart.gametes->fireForTest();
        calculator->close();
        QTRY_VERIFY(calculator.isNull());

        Fire(chart.gametes, 3);
        Fire(chart.grid, 3);
        QCOMPARE(chart[11]->text(), QStringLiteral("the last result"));
        QVERIFY(chart[11]->isVisible());
        QVERIFY(!Registry::instance().find(FormId::Form1));  // never brought back
    }

    void runsWithNoCalculator() {
        QVERIFY(!Registry::instance().find(FormId::Form1));
        const Chart chart = OpenChart();
        QVERIFY(chart.form);
        QCOMPARE(GameteAndGridCaptions(chart), Expected(Pair{}));
        RunToGridStart(chart);
        Fire(chart.grid, 10);
        QVERIFY(chart[9]->isVisible());
        QVERIFY(chart[11]->isVisible());
        QCOMPARE(chart[11]->text(), QString());  // no result to show, and not its stand-in caption
        QVERIFY(!Registry::instance().find(FormId::Form1));
    }

    void stopsLabelsWhollyOutsideTheWindow() {
        const Chart chart = OpenChart();
        // Far more ticks than the window is wide or high: every label comes to rest just beyond the edge
        // it travels to, on the twips grid of its moves.
        Fire(chart.strands, 1000);
        Fire(chart.gametes, 1000);
        Fire(chart.grid, 1000);
        struct Rest {
            int number;
            float left, top;
        };
        // Up: first top with top + height <= 0; down: first top >= 4560; left: first left + width <= 0;
        // right: first left >= 4680.
        const Rest rests[] = {{1, 240, -410},  {2, 240, 4570},  {3, -1460, 1560}, {4, 4690, 1560},
                              {5, 1560, -390}, {6, 2280, 4560}, {7, 1560, 4600},  {8, 2280, -400}};
        for (const Rest& rest : rests) {
            const forms::Label* label = chart[rest.number];
            VerifyAt(label, rest.left, rest.top);
            QVERIFY(!QRect(QPoint(0, 0), chart.form->client()->size()).intersects(label->geometry()));
        }
        // The phases' tests still hold where the labels rest.
        QCOMPARE(chart.strands->interval(), 0);
        QCOMPARE(chart.grid->interval(), 50);
        QVERIFY(chart[9]->isVisible());
        QVERIFY(chart[11]->isVisible());
    }

    void computeShowsTheResultInTheChart() {
        forms::Form* calculator = CreateCalculator();
        QVERIFY2(calculator, "the calculator is not built");
        testing_support::MessageRecorder messages;
        Registry::instance().open(FormId::Form1);
        WritePair(calculator, kFirstPair);
        QTest::mouseClick(calculator->control<forms::Image>("Image2"), Qt::LeftButton);
        const Chart chart = FindChart(Registry::instance().find(FormId::Form4));
        QVERIFY(chart.form);
        QCOMPARE(GameteAndGridCaptions(chart), Expected(kFirstPair));
        Fire(chart.strands, 50);
        chart.gametes->fireForTest();
        QCOMPARE(chart[11]->text(), ResultBox(calculator)->text());
        QVERIFY(!chart[11]->text().isEmpty());
    }

    // At the nominal intervals: 50 strand ticks of 25 ms, then 49 gamete ticks and one grid tick of 50 ms.
    void messageShowsAfterAboutFourSeconds() {
        QElapsedTimer clock;
        clock.start();
        const Chart chart = OpenChart();
        QVERIFY(chart.form);
        QTRY_VERIFY_WITH_TIMEOUT(chart[9]->isVisible(), 6000);
        const qint64 elapsed = clock.elapsed();
        QVERIFY(chart[11]->isVisible());
        QVERIFY2(elapsed >= 3000 && elapsed <= 5500, qPrintable(QStringLiteral("after %1 ms").arg(elapsed)));
    }
};

QTEST_MAIN(Form4WindowTest)
#include "form4_window_test.moc"
