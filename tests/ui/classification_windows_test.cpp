// The comparison of colours and mutations (Form11) and the two classification screens (Form17, Form18),
// seen as a user sees them.

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include "screens/icon_pointer.h"
#include "test_support.h"
#include "windows/controls.h"
#include "windows/form.h"

using forms::Form;
using forms::FormId;
using forms::Registry;

namespace {

Form* Find(FormId id) { return Registry::instance().find(id); }
Form* MainWindow() { return Find(FormId::Form2); }

// The program's start: the calculator's load step opens the main window with its menu.
void StartUp() { Registry::instance().create(FormId::Form1); }

using driver::Control;

// Each of the four numbers is converted by itself, so a width is the converted width and not the
// distance between two converted edges. Callers that need only a point pass 0 for both sizes and
// take topLeft().
QRect Twips(int left, int top, int width, int height) {
    return {forms::TwipsToPixels(left), forms::TwipsToPixels(top), forms::TwipsToPixels(width),
            forms::TwipsToPixels(height)};
}

// The comparison's cells: a sample of every row and column, with the four cells whose size differs.
struct Cell {
    const char* image;
    // In twips, measured from the top left of the window's inner area. The height has no field
    // because the test gives 975 to every cell. A cell starts 120 twips past its grid lines: row
    // 4, column 5 has its lines at y 5040 and x 9120, so Image44 stands at 9240, 5160.
    int left, top, width;
};
// clang-format off
constexpr Cell kCells[] = {
    {"Image14",  2040,  1560, 1575},  // row 1, column 1
    {"Image15",  16560, 1560, 1695},  // row 1, column 9
    {"Image116", 5640,  2760, 1575},  // row 2, column 3
    {"Image9",   14640, 3960, 1695},  // row 3, column 8
    {"Image44",  9240,  5160, 1575},  // row 4, column 5
    {"Image60",  12840, 6360, 1575},  // row 5, column 7
    {"Image32",  2040,  7560, 1575},  // row 6, column 1
    {"Image25",  5520,  7560, 1695},  // row 6, column 3: starts on the column's line, wider
    {"Image68",  9240,  7560, 1575},  // row 6, column 5
    {"Image121", 5520,  8760, 1695},  // row 7, column 3: starts on the column's line, wider
    {"Image67",  9240,  8760, 1530},  // row 7, column 5: narrower
    {"Image47",  11040, 8760, 1455},  // row 7, column 6: narrower
    {"Image79",  12840, 8760, 1575},  // row 7, column 7
    {"Image19",  16560, 8760, 1695},  // row 7, column 9
};

// Both ends are in twips, and their order counts: the test compares (x1, y1) with from() and (x2,
// y2) with to(), so a line entered the other way round fails although it would look the same.
struct GridLine {
    const char* name;
    int x1, y1, x2, y2;
};
// Eight horizontal lines, ten vertical ones and the diagonal Line3 in the corner, 19 in all, the
// number of lines the matrix test counts. A line added to the layout needs a row here and a new
// count there.
constexpr GridLine kGridLines[] = {
    {"Line1",  0,     1440, 19080, 1440}, {"Line5",  0,     2640, 19080, 2640}, {"Line14", 0,     3840, 19080, 3840},
    {"Line15", 0,     5040, 19080, 5040}, {"Line16", 0,     6240, 19080, 6240}, {"Line17", 0,     7440, 19080, 7440},
    {"Line19", 0,     8640, 19080, 8640}, {"Line18", 0,     9840, 19080, 9840},
    {"Line2",  1920,  0,    1920,  9840}, {"Line4",  3720,  0,    3720,  9840}, {"Line6",  5520,  0,    5520,  9840},
    {"Line7",  7320,  0,    7320,  9840}, {"Line8",  9120,  0,    9120,  9840}, {"Line9",  10920, 0,    10920, 9840},
    {"Line10", 12720, 0,    12720, 9840}, {"Line11", 14520, 0,    14520, 9840}, {"Line12", 16440, 0,    16440, 9840},
    {"Line13", 18360, 0,    18360, 9840},
    {"Line3",  1920,  1440, 0,     0},
};

// Captions as the user reads them, the system's own misspellings and spaces kept.
struct Caption {
    FormId window;
    const char* label;
    const char* text;
};
// The texts go through QString::fromUtf8() and are compared whole, so this source must stay saved
// as UTF-8, and leading or doubled spaces count: Label2 of Form18 begins with two.
constexpr Caption kCaptions[] = {
    {FormId::Form11, "Label2",  "الطفره"},
    {FormId::Form11, "Label1",  "اللون"},
    {FormId::Form11, "Label19", "_-_-"},
    {FormId::Form11, "Label28", "سائد وسائد غير تام ومتنحى"},
    {FormId::Form11, "Label31", "متنحى متعاون مع السائد"},
    {FormId::Form11, "Label18", "بيرسوناتا ليست طفره"},
    {FormId::Form11, "Label36", "غير مؤثره فى الرمز"},
    {FormId::Form11, "Label7",  "مووف"},
    {FormId::Form11, "Label44", "D"},
    {FormId::Form17, "Label8",  "التصنيف العلمى لطيور الفيشر فى  طيور الحب"},
    {FormId::Form17, "Label1",  "Pullatia"},
    {FormId::Form17, "Label6",  "Black collard (swidern)"},
    {FormId::Form17, "Label5",  "Peach face (roseicollise)"},
    {FormId::Form17, "Label10", "Fisheri"},
    {FormId::Form17, "Label17", "Orang face"},
    {FormId::Form18, "Label1",  "راس فيشر عادية"},
    {FormId::Form18, "Label4",  "وجه فاتح وراس  ورقبه فى لونها بين الابيض والرمادى فى العائلة الزرقاء"},
    {FormId::Form18, "Label6",  "ماسك ابيض او ابيض تلجى فى العائلة الزرقاء"},
    {FormId::Form18, "Label2",  "  ماسكيد"},
};
// clang-format on

struct Screen {
    const char* menuItem;
    FormId id;
    const char* caption;
    QSize inner;  // pixels
    // When false the position is not checked at all, as for Form11.
    bool centred;
};
// The titles are compared exactly, so the spaces at their ends and the runs of dots belong to the
// expected value.
const Screen kScreens[] = {
    {"compare",
     FormId::Form11,
     " ريشلان 2010 نسخه تجريبيه باللغه العربية........مقارنة بين الالوان وطفراتها",
     {1274, 665},
     false},
    {"lkjjh", FormId::Form17, "ريشلان 2010 نسخه تجريبيه..........التصنيف العلمى ", {1272, 684}, true},
    {"ww", FormId::Form18, "ريشلان2010 نسخه تجريبيه..............التصنيف حسب  لون الماسك ", {1257, 686}, true},
};

bool HasIconPointer(const QWidget* widget) {
    // Qt's cursor() falls back to the parent's cursor when a widget has none of its own. Without
    // this test a control that merely inherits the pointer would pass as one that was given it.
    if (!widget->testAttribute(Qt::WA_SetCursor)) return false;
    const QCursor cursor = widget->cursor();
    // Copies of a QPixmap share their data and its cache key, so equal keys show that this is the
    // very pixmap of IconPointer() and not another one drawn alike.
    return cursor.shape() == Qt::BitmapCursor && cursor.pixmap().cacheKey() == IconPointer().pixmap().cacheKey();
}

}  // namespace

// Qt Test runs the private slots one after the other, with init() before each. Every test
// therefore opens the windows it needs itself and must not count on one left by an earlier test.
// Only the first goes through the start of the program and its menu; the others that need a window
// ask the registry for it directly.
class ClassificationWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { testing_support::ResetProgram(); }

    // Triggers each menu item twice with the main window brought forward in between, and marks the
    // window after the first time to recognise it after the second. The windows are not closed
    // between rounds, so the later screens are opened while the earlier ones still exist.
    void eachOpensFromItsMenuItemOnceAndComesForward() {
        StartUp();
        QVERIFY(MainWindow());
        for (const Screen& screen : kScreens) {
            QAction* item = MainWindow()->menuItem(QString::fromUtf8(screen.menuItem));
            // A failed check leaves the whole test function, so the remaining screens are not
            // tried; the message names the item at which the loop stopped.
            QVERIFY2(item, screen.menuItem);
            // Without this, finding the window after the trigger would not show that the item had
            // made it.
            QVERIFY(!Find(screen.id));
            item->trigger();
            // A QPointer turns null when its window is destroyed, so the later comparison with
            // form.data() cannot match the address of a dead window.
            QPointer<Form> form = Find(screen.id);
            QVERIFY(form);
            QVERIFY(form->isVisible());
            QCOMPARE(form->windowTitle(), QString::fromUtf8(screen.caption));
            QCOMPARE(form->client()->size(), screen.inner);
            QVERIFY(form->width() <= 1280);
            QCOMPARE(form->layoutDirection(), Qt::RightToLeft);
            QVERIFY(form->windowFlags().testFlag(Qt::Tool));
            QVERIFY(!form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
            QVERIFY(!form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
            // The window system activates a window in its own time. QTRY_COMPARE keeps the event
            // loop running until the values agree or its time runs out, where a plain comparison
            // could fail too early.
            QTRY_COMPARE(QApplication::activeWindow(), form.data());
            if (screen.centred) {
                const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
                // Only the horizontal centre is compared. QRect::center() works in whole pixels,
                // and the two pixels of tolerance absorb that rounding.
                QVERIFY(std::abs(form->frameGeometry().center().x() - screenCentre.x()) <= 2);
            }
            form->setProperty("probe", true);

            // Another window in front, then the same item again: the one window comes back, as it was.
            Registry::instance().open(FormId::Form2);
            // The screen must really have lost the activation first; otherwise the wait after the
            // second trigger would succeed at once, even if the item did nothing.
            QTRY_COMPARE(QApplication::activeWindow(), MainWindow());
            item->trigger();
            QCOMPARE(Find(screen.id), form.data());
            QVERIFY(form->property("probe").toBool());
            QTRY_COMPARE(QApplication::activeWindow(), form.data());
            // The registry answers with one window for an id, so a second copy would not show
            // there. Counting the top-level widgets by object name finds it.
            int copies = 0;
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->objectName() == form->objectName()) ++copies;
            QCOMPARE(copies, 1);
        }
        QVERIFY(forms::MissingControlNames().isEmpty());
    }

    void closingAndOpeningAgainGivesAFreshWindow() {
        QPointer<Form> form = Registry::instance().open(FormId::Form17);
        form->setProperty("probe", true);
        form->close();
        // The test waits for the old window to be destroyed, not just closed, so that the next
        // open() cannot meet it again.
        QTRY_VERIFY(form.isNull());
        Form* fresh = Registry::instance().open(FormId::Form17);
        QVERIFY(fresh);
        // An unset dynamic property gives an invalid QVariant. A valid one here would mean that
        // the marked window had come back.
        QVERIFY(!fresh->property("probe").isValid());
        QVERIFY(HasIconPointer(Control<forms::Label>(fresh, "Label13")));
    }

    void matrixCellsStandWhereTheLayoutPutsThem() {
        Form* form = Registry::instance().open(FormId::Form11);
        QVERIFY(form);
        QWidget* client = form->client();
        for (const Cell& cell : kCells) {
            auto* image = Control<forms::Image>(form, cell.image);
            QVERIFY2(image, cell.image);
            QCOMPARE(image->geometry(), Twips(cell.left, cell.top, cell.width, 975));
            QVERIFY(image->stretch());
            QVERIFY(image->picture());
            // Nothing lies over the middle of a cell.
            QCOMPARE(client->childAt(image->geometry().center()), image);
        }
        // The table samples 14 cells; these totals cover the rest. The 63 images equal seven rows
        // of nine columns. Only direct children of the inner area are looked at, so a control
        // placed inside another one would lower the count.
        int images = 0, labels = 0, lines = 0;
        for (QObject* child : client->children()) {
            images += qobject_cast<forms::Image*>(child) != nullptr;
            labels += qobject_cast<forms::Label*>(child) != nullptr;
            lines += qobject_cast<forms::Line*>(child) != nullptr;
        }
        QCOMPARE(images, 63);
        QCOMPARE(labels, 43);
        QCOMPARE(lines, 19);
    }

    void gridLinesRunBetweenTheirEndPoints() {
        Form* form = Registry::instance().open(FormId::Form11);
        QVERIFY(form);
        // One picture of the inner area, child widgets included, is taken before the loop and
        // serves every line. The points read from it are the positions given by from() and to().
        const QImage shown = form->client()->grab().toImage();
        const QColor lineColour = QApplication::palette().color(QPalette::WindowText);
        for (const GridLine& expected : kGridLines) {
            auto* line = Control<forms::Line>(form, expected.name);
            QVERIFY2(line, expected.name);
            QCOMPARE(line->from(), Twips(expected.x1, expected.y1, 0, 0).topLeft());
            QCOMPARE(line->to(), Twips(expected.x2, expected.y2, 0, 0).topLeft());
            // Five pixels wide: drawn two pixels either side of its axis, the window's colour beyond.
            const QPoint middle = (line->from() + line->to()) / 2;
            // The direction comes from the ends the line reports, already checked against the
            // table: equal y means horizontal, equal x vertical, and neither means diagonal, which
            // holds for Line3 alone.
            const bool horizontal = line->from().y() == line->to().y();
            const bool diagonal = !horizontal && line->from().x() != line->to().x();
            if (diagonal) {
                // Near its lower end, clear of the two axis names.
                const QPoint nearFrom = line->from() + (line->to() - line->from()) / 10;
                // Line3 starts at its lower end, so a tenth of the way from (1920, 1440) to (0, 0)
                // is about (1728, 1296) in twips. One pixel on the axis is enough here, as the
                // five-pixel step below suits only upright and level lines.
                QCOMPARE(shown.pixelColor(nearFrom), lineColour);
                continue;
            }
            const QPoint across = horizontal ? QPoint(0, 1) : QPoint(1, 0);
            // The middle itself may lie close to a crossing: Line2 has its middle at y 4920, 120
            // twips from Line15 at 5040. There the crossing line's colour could hide a line that
            // is too thin, so the sample is moved along the line.
            const QPoint along = horizontal ? QPoint(37, 0) : QPoint(0, 37);  // clear of crossing lines
            for (int offset = -2; offset <= 2; ++offset)
                QCOMPARE(shown.pixelColor(middle + along + across * offset), lineColour);
        }
        // The corner between the axis names and the first cell shows the window's own back colour.
        QCOMPARE(shown.pixelColor(QPoint(20, 100)), QColor(0x40, 0x40, 0x40));
    }

    void captionsAsTheUserReadsThem() {
        for (const Caption& caption : kCaptions) {
            Form* form = Registry::instance().open(caption.window);
            auto* label = Control<forms::Label>(form, caption.label);
            QVERIFY2(label, caption.label);
            QCOMPARE(label->text(), QString::fromUtf8(caption.text));
        }
    }

    void headTextAtItsLengthAndOpeningWords() {
        Form* form = Registry::instance().open(FormId::Form18);
        const QString text = Control<forms::Label>(form, "Label9")->text();
        // In whole numbers 337 * 3 / 100 is 10, so lengths from 327 to 347 pass.
        QVERIFY(std::abs(text.size() - 337) <= 337 * 3 / 100);
        QVERIFY(text.startsWith(QStringLiteral("تنقسم طيور الفيشر حسب لون الراس الى فيشر عادى")));
        // The text is one paragraph, and its lines on the screen must come from wrapping, not from
        // breaks stored in it.
        QVERIFY(!text.contains(QLatin1Char('\n')));
    }

    void headCaptionsLieOverTheirPictures() {
        Form* form = Registry::instance().open(FormId::Form18);
        QWidget* client = form->client();
        for (const char* name : {"Label3", "Label4", "Label5", "Label6"}) {
            auto* label = Control<forms::Label>(form, name);
            QVERIFY2(label, name);
            QVERIFY(label->isTransparent());
            // childAt() gives the topmost child at a point, so the label must be stacked above
            // whatever else lies there. Being transparent, it lets the picture show through.
            QCOMPARE(client->childAt(label->geometry().center()), label);
        }
    }

    void iconPointerOverTitlesAndSpeciesNames() {
        Form* form = Registry::instance().open(FormId::Form17);
        for (const char* name : {"Label8", "Label13", "Label1", "Label2", "Label3", "Label6", "Label4", "Label5",
                                 "Label7", "Label9", "Label10"})
            QVERIFY2(HasIconPointer(Control<QWidget>(form, name)), name);
        // The variety names and the pictures keep the arrow.
        for (const char* name : {"Label14", "Label15", "Label16", "Label17", "Label12", "Label11", "Label18", "Label19",
                                 "Image1", "Image2", "Image15"}) {
            QWidget* control = Control<QWidget>(form, name);
            QVERIFY2(control, name);
            // Two checks, because cursor() also reports an inherited cursor: the attribute shows
            // that the control has none of its own, the shape that its parents hand none down.
            QVERIFY2(!control->testAttribute(Qt::WA_SetCursor), name);
            QCOMPARE(control->cursor().shape(), Qt::ArrowCursor);
        }
        // Form18 gives it to every label.
        Form* heads = Registry::instance().open(FormId::Form18);
        for (const char* name :
             {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9"})
            QVERIFY2(HasIconPointer(Control<QWidget>(heads, name)), name);
        QVERIFY(!Control<QWidget>(heads, "Image1")->testAttribute(Qt::WA_SetCursor));
        QVERIFY(forms::MissingControlNames().isEmpty());
    }

    void iconPointerIsASquareWithinASquare() {
        const QCursor& cursor = IconPointer();
        // Comparing addresses, not values: each call must return a reference to the same object.
        // HasIconPointer() leans on this, since a pixmap drawn anew would have another cache key.
        QCOMPARE(&IconPointer(), &cursor);  // made once
        // A format with an alpha channel is needed for the last check, which tells a clear pixel
        // from a painted one.
        const QImage image = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(32, 32));
        // Half of 32 each way, so the point that clicks lies in the middle of the inner square.
        // The samples below move left from it along row 16: 16 black, 11 white, 8 black.
        QCOMPARE(cursor.hotSpot(), QPoint(16, 16));
        QCOMPARE(image.pixelColor(16, 16), QColor(Qt::black));  // the inner square
        QCOMPARE(image.pixelColor(11, 16), QColor(Qt::white));  // between the squares
        QCOMPARE(image.pixelColor(8, 16), QColor(Qt::black));   // the outer square's edge
        QCOMPARE(image.pixelColor(2, 2).alpha(), 0);            // clear around it
    }
};

// QTEST_MAIN supplies a main() that creates the QApplication the widgets need. The moc file is
// included after it because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(ClassificationWindowsTest)
#include "classification_windows_test.moc"
