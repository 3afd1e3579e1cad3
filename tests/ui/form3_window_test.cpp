// The mutation pictures window, driven through its real widgets: each button's description and
// photographs, the right frame that hides and keeps its picture, and the places that take no click.

#include <QPointer>
#include <QTest>
#include <cstdlib>
#include <cstring>

#include "screens/form3_texts.h"
#include "test_support.h"
#include "windows/controls.h"
#include "windows/form.h"
#include "windows/layouts.h"

namespace {

const char* LayoutText(const char* name) {
    for (const forms::ControlDesc& row : forms::kForm3Layout.controls)
        if (std::strcmp(row.name, name) == 0) return row.text;
    return nullptr;
}

const QString kGeneralDescription = QString::fromUtf8(LayoutText("Label2"));
const QString kDarkGreenDescription = QString::fromUtf8(LayoutText("Text2"));

using driver::Control;

forms::Form* OpenForm3() { return forms::Registry::instance().open(forms::FormId::Form3); }

// The centre of a control, in window coordinates: where the user aims.
QPoint CentreOf(QWidget* form, const char* name) { return Control<QWidget>(form, name)->geometry().center(); }

// Clicks where the user would, a point of the inner area, and says which control took the click.
QString ClickAt(forms::Form* form, QPoint point) {
    QWidget* taker = driver::ClickAt(form->client(), point);
    return taker == form->client() ? QStringLiteral("client") : taker->objectName();
}

// What the user sees of the window's state: the description, the three frames and the right frame's
// visibility.
struct Seen {
    QString description;
    const forms::Picture* right;
    const forms::Picture* middle;
    const forms::Picture* left;
    bool rightShown;
    bool operator==(const Seen&) const = default;
};

Seen SeenIn(QWidget* form) {
    return {Control<forms::Label>(form, "Label2")->text(), Control<forms::Image>(form, "Image13")->picture().get(),
            Control<forms::Image>(form, "Image14")->picture().get(),
            Control<forms::Image>(form, "Image15")->picture().get(),
            Control<forms::Image>(form, "Image13")->isVisible()};
}

const forms::Picture* StockPicture(QWidget* form, const char* name) {
    const forms::Picture* picture = Control<forms::Image>(form, name)->picture().get();
    if (!picture) qWarning("stock picture %s holds nothing", name);
    return picture;
}

// Each description is worded to its stated length, within 3 %.
bool WithinThreePercent(qsizetype length, int stated) { return std::abs(length - stated) * 100 <= 3 * stated; }

void ClickButton(forms::Form* form, const char* button) { QCOMPARE(ClickAt(form, CentreOf(form, button)), button); }

struct ButtonCase {
    const char* button;
    const char* opening;      // the description's opening words
    int length;               // the description's length in characters, a line break counting two
    const char* description;  // nullptr: the design text of Text2
    const char* right;        // nullptr: the frame keeps what it had
    const char* middle;
    const char* left;
    bool rightShown;
};

// Top to bottom.
const ButtonCase kButtons[] = {
    {"Image1", "الدارك جرين هو درجه اغمق من اللون الاخضر العادى", 293, nullptr, nullptr, "Image16", "Image32", false},
    {"Image2", "فى الاوليف يكتسب  الطائر عاملين غامقين", 996, screens::kOliveDescription, "Image17", "Image18",
     "Image19", true},
    {"Image3", "ظهرت هذه الصفه فى الليليان (الضعيفه)", 851, screens::kInoDescription, "Image24", "Image26", "Image25",
     true},
    {"Image4", "صفه متنحيه لاتظهر عينيا فى الطائر", 676, screens::kPastelDescription, "Image27", "Image28", "Image29",
     true},
    {"Image5", " البلو صفه متنحيه لاتظهر الا بوجودها", 705, screens::kBlueDescription, "Image30", "Image31", "Image33",
     true},
    {"Image6", "طفره مميزه جدا فى لونها وهى", 694, screens::kVioletDescription, "Image34", "Image35", "Image36", true},
    {"Image7", "صفه سائده سياده غير تامه وتسمى", 490, screens::kEdgedDescription, "Image37", "Image38", "Image39",
     true},
    {"Image8", "فى تلك الطفره(المتنحيه) يحدث اختزال شبه", 805, screens::kRecessivePiedDescription, "Image44", "Image45",
     "Image46", true},
    {"Label5", "يحدث هنا انخفاض ملحوظ فى الميلانين", 515, screens::kDominantPiedDescription, "Image41", "Image42",
     "Image43", true},
    {"Image11", "صفه سائده (دومينانت) وفيها يكون الابيض", 268, screens::kSlatyDescription, "Image49", "Image50",
     "Image51", true},
    {"Image10",
     "فى هذه الطفره اخوانى يحدث ايضا انخفاض شبه كامل للميلانين بالنسبه لجسم الطائر ولكن لايؤثر هذا على لون العين "
     "ظهرت هذه الطفره فى استراليا",
     134, screens::kDarkEyedClearDescription, "Image40", "Image47", "Image48", true},
    {"Label6", "وهى تمثل عملية التوريث التعددى التى", 240, screens::kMottleDescription, nullptr, "Image94", "Image98",
     false},
};

}  // namespace

class Form3WindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { testing_support::ResetProgram(); }

    void firstOpeningShowsTheLayout() {
        forms::Form* form = OpenForm3();
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QCOMPARE(
            form->windowTitle(),
            QStringLiteral("ريشلان 2010 برنامج تطبيقى لتحديد نوع فروخ تزاوج معين لطيور الفيشر كما انه  بحث كامل فى "
                           "دراسة علم الوراثة لتلك الطيور.......اشكال الطفرات"));
        QCOMPARE(form->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(Control<QWidget>(form, "Label2")->layoutDirection(), Qt::LeftToRight);
        QVERIFY(forms::MissingControlNames().isEmpty());

        const Seen seen = SeenIn(form);
        QCOMPARE(seen.description, kGeneralDescription);
        QVERIFY(kGeneralDescription.startsWith(QStringLiteral("لون الفيشر العادى فى اغلبه يكون")));
        QVERIFY(WithinThreePercent(kGeneralDescription.size(), 641));
        QVERIFY(kGeneralDescription.endsWith(QLatin1Char(' ')));
        QVERIFY(seen.middle);
        QCOMPARE(seen.middle->assetPath(), QStringLiteral("Form3/Image14.jpg"));
        QVERIFY(!seen.right);
        QVERIFY(!seen.left);
        QVERIFY(seen.rightShown);
        QVERIFY(Control<forms::Image>(form, "Image15")->isVisible());

        // The store and the two description boxes are never shown.
        for (const char* name : {"Text1", "Text2", "Image16", "Image32", "Image49", "Image94", "Image98"})
            QVERIFY2(!Control<QWidget>(form, name)->isVisible(), name);
        const QString text1 = QString::fromUtf8(LayoutText("Text1"));
        QCOMPARE(kDarkGreenDescription.size(), 293);
        QCOMPARE(text1.size(), 293);
        QCOMPARE(kDarkGreenDescription.count(QStringLiteral("\r\n")), 7);
        QVERIFY(kDarkGreenDescription.endsWith(QStringLiteral("\r\n")));
        QString expectedText1 = kDarkGreenDescription;
        expectedText1.replace(QStringLiteral("(دابل دارك بلو) الى"), QStringLiteral("(دابل دارك جرين الى"));
        QVERIFY(expectedText1 != kDarkGreenDescription);
        QCOMPARE(text1, expectedText1);
    }

    void eachButtonShowsItsMutation_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kButtons)); ++i) QTest::newRow(kButtons[i].button) << i;
    }

    // Each button on a fresh window: its description, its stock pictures shared into the frames, and
    // the right frame shown or hidden; a kept frame keeps nothing, since nothing was shown before.
    void eachButtonShowsItsMutation() {
        QFETCH(int, index);
        const ButtonCase& c = kButtons[index];
        forms::Form* form = OpenForm3();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        ClickButton(form, c.button);

        const Seen seen = SeenIn(form);
        const QString description = c.description ? QString::fromUtf8(c.description) : kDarkGreenDescription;
        QCOMPARE(seen.description, description);
        QVERIFY(seen.description.startsWith(QString::fromUtf8(c.opening)));
        QVERIFY2(WithinThreePercent(seen.description.size(), c.length),
                 qPrintable(QString::number(seen.description.size())));
        QCOMPARE(seen.right, c.right ? StockPicture(form, c.right) : nullptr);
        QCOMPARE(seen.middle, StockPicture(form, c.middle));
        QCOMPARE(seen.left, StockPicture(form, c.left));
        QCOMPARE(seen.rightShown, c.rightShown);
        // The stock stays where it was, hidden.
        QVERIFY(!Control<QWidget>(form, c.middle)->isVisible());

        // A second click on the same button changes nothing.
        ClickButton(form, c.button);
        QVERIFY(SeenIn(form) == seen);
    }

    void oliveThenDarkGreenThenIno() {
        forms::Form* form = OpenForm3();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        ClickButton(form, "Image2");
        // The click only hands the stock pictures over: none of them is read or decoded by it.
        for (const char* stock : {"Image17", "Image18", "Image19"})
            QVERIFY2(!StockPicture(form, stock)->isDecoded(), stock);
        QCOMPARE(Control<forms::MemoBox>(form, "Text1")->text(), QString::fromUtf8(screens::kOliveDescription));
        QCOMPARE(SeenIn(form).right, StockPicture(form, "Image17"));

        ClickButton(form, "Image1");
        Seen seen = SeenIn(form);
        QVERIFY(!seen.rightShown);
        QCOMPARE(seen.right, StockPicture(form, "Image17"));  // hidden, but still the olive picture
        QCOMPARE(seen.middle, StockPicture(form, "Image16"));
        QCOMPARE(seen.left, StockPicture(form, "Image32"));
        QCOMPARE(seen.description, kDarkGreenDescription);

        ClickButton(form, "Image3");
        seen = SeenIn(form);
        QVERIFY(seen.rightShown);
        QCOMPARE(seen.right, StockPicture(form, "Image24"));
        QCOMPARE(seen.middle, StockPicture(form, "Image26"));
        QCOMPARE(seen.left, StockPicture(form, "Image25"));
    }

    void mottleThenDarkGreen() {
        forms::Form* form = OpenForm3();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        ClickButton(form, "Image6");
        ClickButton(form, "Label6");
        Seen seen = SeenIn(form);
        QVERIFY(!seen.rightShown);
        QCOMPARE(seen.right, StockPicture(form, "Image34"));
        QCOMPARE(seen.middle, StockPicture(form, "Image94"));

        ClickButton(form, "Image1");
        seen = SeenIn(form);
        QVERIFY(!seen.rightShown);
        QCOMPARE(seen.right, StockPicture(form, "Image34"));
        QCOMPARE(seen.middle, StockPicture(form, "Image16"));
        QCOMPARE(seen.left, StockPicture(form, "Image32"));
        QCOMPARE(seen.description, kDarkGreenDescription);
    }

    // The strip of a blank face beside its label, the pictures, the frames, the description, the title
    // and the place of the hidden store take no click that changes anything.
    void clicksOutsideTheButtonsDoNothing() {
        forms::Form* form = OpenForm3();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        ClickButton(form, "Image5");
        const Seen before = SeenIn(form);

        struct Place {
            QPoint point;
            const char* takenBy;  // the control under the point, or the inner area where none is
        };
        const QRect dominantLabel = Control<QWidget>(form, "Label5")->geometry();
        const QRect mottleLabel = Control<QWidget>(form, "Label6")->geometry();
        const Place places[] = {
            {QPoint(dominantLabel.right() + 4, dominantLabel.center().y()), "Image9"},
            {QPoint(mottleLabel.right() + 4, mottleLabel.center().y()), "Image52"},
            {CentreOf(form, "Image13"), "Image13"},
            {CentreOf(form, "Image14"), "Image14"},
            {CentreOf(form, "Image15"), "Image15"},
            {CentreOf(form, "Image12"), "Image12"},
            {CentreOf(form, "Label2"), "Label2"},
            {CentreOf(form, "Label1"), "Label1"},
            {QPoint(11700 / 15, 300 / 15), "client"},  // over the stock of dark green pictures
            {QPoint(60 / 15, 900 / 15), "client"},     // over the stock of mottle pictures
        };
        for (const Place& place : places) {
            QCOMPARE(ClickAt(form, place.point), QString::fromUtf8(place.takenBy));
            QVERIFY2(SeenIn(form) == before, place.takenBy);
        }
    }

    void openingAgainKeepsTheStateAndClosingStartsAfresh() {
        QPointer<forms::Form> form = OpenForm3();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        ClickButton(form, "Label5");
        const Seen seen = SeenIn(form);
        QCOMPARE(OpenForm3(), form.data());
        QVERIFY(SeenIn(form) == seen);

        form->close();
        QTRY_VERIFY(form.isNull());
        forms::Form* fresh = OpenForm3();
        QVERIFY(QTest::qWaitForWindowExposed(fresh));
        const Seen first = SeenIn(fresh);
        QCOMPARE(first.description, kGeneralDescription);
        QVERIFY(!first.right);
        QVERIFY(first.rightShown);
    }
};

QTEST_MAIN(Form3WindowTest)
#include "form3_window_test.moc"
