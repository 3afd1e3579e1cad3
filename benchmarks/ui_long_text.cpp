// Long texts in the calculator and the translator, against bare Qt widgets doing the same work.
//
//   bench_ui_long_text [--runs N] [--unbroken]
//
// Three steps, each with 10,000 and 100,000 characters, each timed from the user's action to the paint
// of the box it changes and the events that follow at once:
//   compute    a click on the compute picture with that many characters in the cock's four header
//              boxes together (a quarter in each), both parents chosen, the grid panel hidden; the
//              chart opens afresh, as after a list choice;
//   translate  the link "ترجمة رموز الفراخ" right after it, with the translator open: the whole result
//              box goes into the chick-code box;
//   keystroke  one letter typed at the end of the translator's chick-code box holding that many.
// The text is codes and Arabic names with spaces between them, as a breeder writes them; --unbroken
// runs the same words together, the slowest case for Qt's line breaking and shaping.
// The bare side is plain QLineEdits and QPlainTextEdits with the program's geometry, fonts, wrap,
// alignment, scroll bars and reading order, which compute the grid from the same texts and write the
// same results. One line per step and size: STEP CHARACTERS program_ms bare_ms ratio (medians of N runs).

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "app/program.h"
#include "catalogue/form1_grid_boxes.h"
#include "mating/mating.h"
#include "paint_watch.h"
#include "screens/sound.h"
#include "windows/controls.h"
#include "windows/form.h"
#include "windows/message.h"
#include "windows/registry.h"

namespace {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds from the action to the next paint of the widget, and the events that follow at once.
double TimeToPaint(QWidget* painted, const std::function<void()>& action) {
    QCoreApplication::processEvents();
    PaintWatch watch;
    painted->installEventFilter(&watch);
    QElapsedTimer clock;
    clock.start();
    action();
    while (!watch.painted && clock.elapsed() < 120000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    painted->removeEventFilter(&watch);
    return ms;
}

// Codes and names as a breeder writes them, cut to that many characters.
QString LongText(qsizetype characters, bool unbroken) {
    const QString words = unbroken ? QStringLiteral("apabl+اوليفD*blحامل") : QStringLiteral("apa bl+ اوليف D*bl حامل ");
    QString text;
    text.reserve(characters + words.size());
    while (text.size() < characters) text += words;
    text.truncate(characters);
    return text;
}

template <class T>
T* Control(const forms::Form* form, const char* name) {
    return form ? form->control<T>(QString::fromUtf8(name)) : nullptr;
}

// A list choice as the user makes it: it writes that parent's header boxes and empties the cells and
// the result box.
void Choose(forms::Form* calculator, const char* list) {
    constexpr int kFourCodes = 5;  // a variety with all four code slots filled
    if (auto* combo = Control<forms::ComboBox>(calculator, list)) {
        combo->setCurrentIndex(kFourCodes);
        Q_EMIT combo->activated(kFourCodes);
    }
}

void Click(const forms::Form* form, const char* name) {
    QObject* control = form->anyControl(QString::fromUtf8(name));
    if (auto* image = qobject_cast<forms::Image*>(control))
        Q_EMIT image->clicked();
    else if (auto* label = qobject_cast<forms::Label*>(control))
        Q_EMIT label->clicked();
}

// The program's side: the calculator with both parents chosen, and the translator open.
struct Program {
    forms::Form* calculator = nullptr;
    forms::Form* translator = nullptr;
    GridBoxes grid;
    forms::MemoBox* chickCodes = nullptr;  // Form8.Text1

    bool open() {
        forms::Registry& registry = forms::Registry::instance();
        registry.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        calculator = registry.open(forms::FormId::Form1);
        if (!calculator) return false;
        Choose(calculator, "Combo17");
        Choose(calculator, "Combo1");
        grid = FindGridBoxes(*calculator);
        translator = registry.open(forms::FormId::Form8);
        chickCodes = Control<forms::MemoBox>(translator, "Text1");
        return chickCodes && grid.result && grid.cock[0];
    }
};

// A bare copy of one of the program's boxes: same place, size, font, colours and reading order.
void Mirror(const QWidget* from, QWidget* to) {
    to->setGeometry(from->geometry());
    to->setFont(from->font());
    to->setLayoutDirection(from->layoutDirection());
    to->setPalette(from->palette());
}

QLineEdit* BareBox(const QLineEdit* from, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    Mirror(from, box);
    box->setFrame(false);
    box->setTextMargins(from->textMargins());
    box->setAlignment(from->alignment());
    box->setEnabled(from->isEnabled());
    box->setText(from->text());
    return box;
}

QPlainTextEdit* BareMemo(const QTextEdit* from, QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    Mirror(from, memo);
    memo->setFrameShape(from->frameShape());
    memo->setVerticalScrollBarPolicy(from->verticalScrollBarPolicy());
    memo->setHorizontalScrollBarPolicy(from->horizontalScrollBarPolicy());
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->document()->setDefaultTextOption(from->document()->defaultTextOption());
    return memo;
}

// The bare side: the same boxes in plain windows.
struct Bare {
    std::unique_ptr<QWidget> calculator, translator;
    std::array<QLineEdit*, 4> cock{}, hen{};
    std::array<std::array<QLineEdit*, 4>, 4> cells{};
    QPlainTextEdit* result = nullptr;
    QPlainTextEdit* chickCodes = nullptr;

    void build(const Program& program) {
        calculator = std::make_unique<QWidget>();
        calculator->resize(program.calculator->client()->size());
        auto* panel = new QWidget(calculator.get());
        panel->setGeometry(program.grid.cock[0]->parentWidget()->geometry());
        for (int i = 0; i < 4; ++i) {
            cock[i] = BareBox(program.grid.cock[i], panel);
            hen[i] = BareBox(program.grid.hen[i], panel);
            for (int column = 0; column < 4; ++column) cells[i][column] = BareBox(program.grid.cells[i][column], panel);
        }
        panel->hide();
        result = BareMemo(program.grid.result, calculator.get());
        calculator->show();
        translator = std::make_unique<QWidget>();
        translator->resize(program.translator->client()->size());
        chickCodes = BareMemo(program.chickCodes, translator.get());
        translator->show();
    }

    // What the compute picture does, with bare boxes: the changed cells and the result box written.
    void compute() const {
        core::MatingInput input;
        for (int i = 0; i < 4; ++i) {
            input.cock[i] = cock[i]->text().toStdString();
            input.hen[i] = hen[i]->text().toStdString();
            for (int column = 0; column < 4; ++column) input.cells[i][column] = cells[i][column]->text().toStdString();
        }
        const core::MatingResult computed = core::ComputeMating(input);
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column) {
                if (computed.cells[row][column] == input.cells[row][column]) continue;
                cells[row][column]->setText(QString::fromStdString(computed.cells[row][column]));
                cells[row][column]->setCursorPosition(0);
            }
        result->setPlainText(QString::fromStdString(computed.resultText));
    }
    void clearGrid() const {
        for (const auto& row : cells)
            for (QLineEdit* cell : row) cell->clear();
        result->clear();
    }
    // What the link does: the translator brought forward, the result box copied into it.
    void translate() const {
        translator->show();
        translator->raise();
        translator->activateWindow();
        chickCodes->setPlainText(result->toPlainText());
    }
};

void CloseChart() {
    if (forms::Form* chart = forms::Registry::instance().find(forms::FormId::Form4)) chart->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One letter typed where the cursor stands.
void Type(QWidget* box) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(box, &release);
}

// The offscreen platform warns on every window brought forward.
QtMessageHandler standardMessages = nullptr;
void QuietRaise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("does not support raise()"))) return;
    if (standardMessages) standardMessages(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int runs = 5;
    bool unbroken = false;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--runs" && i + 1 < argc) runs = std::max(1, QByteArray(argv[++i]).toInt());
        if (QByteArray(argv[i]) == "--unbroken") unbroken = true;
    }
    standardMessages = qInstallMessageHandler(&QuietRaise);
    ApplyProgramStyle();
    DefineProgramWindows();
    forms::SetMessageSeam([](const QString&, const QString&) {});
    SetSoundSeam([](const QString&) {});

    std::printf("%-10s %10s %12s %12s %8s\n", "STEP", "CHARACTERS", "program_ms", "bare_ms", "ratio");
    for (const int characters : {10000, 100000}) {
        Program program;
        if (!program.open()) {
            std::printf("the calculator or the translator is not built\n");
            return 1;
        }
        Bare bare;
        bare.build(program);
        const QString text = LongText(characters, unbroken);
        for (int i = 0; i < 4; ++i) {
            const QString header = text.mid(i * (characters / 4), characters / 4);
            program.grid.cock[i]->setText(header);
            bare.cock[i]->setText(header);
            bare.cock[i]->setCursorPosition(0);
        }
        std::vector<double> computeProgram, computeBare, linkProgram, linkBare, keyProgram, keyBare;
        for (int run = 0; run < runs; ++run) {
            // Every compute writes all cells and the result box, and opens the chart; the chart's
            // animation is closed before the other steps, which it would only slow down.
            Choose(program.calculator, "Combo1");
            bare.clearGrid();
            computeProgram.push_back(
                TimeToPaint(program.grid.result->viewport(), [&] { Click(program.calculator, "Image2"); }));
            computeBare.push_back(TimeToPaint(bare.result->viewport(), [&] { bare.compute(); }));
            CloseChart();

            // The chick-code box holds something else, so that the link writes it.
            program.chickCodes->setText(QString());
            bare.chickCodes->clear();
            linkProgram.push_back(
                TimeToPaint(program.chickCodes->viewport(), [&] { Click(program.calculator, "Label14"); }));
            linkBare.push_back(TimeToPaint(bare.chickCodes->viewport(), [&] { bare.translate(); }));

            // The user has clicked at the end of the text.
            program.chickCodes->setText(text);
            program.chickCodes->moveCursor(QTextCursor::End);
            program.chickCodes->setFocus();
            bare.chickCodes->setPlainText(text);
            bare.chickCodes->moveCursor(QTextCursor::End);
            bare.chickCodes->setFocus();
            keyProgram.push_back(TimeToPaint(program.chickCodes->viewport(), [&] { Type(program.chickCodes); }));
            keyBare.push_back(TimeToPaint(bare.chickCodes->viewport(), [&] { Type(bare.chickCodes); }));
        }
        auto line = [characters](const char* step, const std::vector<double>& ours, const std::vector<double>& plain) {
            const double a = Median(ours), b = Median(plain);
            std::printf("%-10s %10d %12.1f %12.1f %8.2f\n", step, characters, a, b, a / b);
            std::fflush(stdout);
        };
        line("compute", computeProgram, computeBare);
        line("translate", linkProgram, linkBare);
        line("keystroke", keyProgram, keyBare);
    }
    forms::Registry::instance().closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetSoundSeam(nullptr);
    return 0;
}
