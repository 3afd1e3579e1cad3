// Every window builds, finds every control its behaviour names, and has every picture its layout names.

#include <QImageReader>
#include <QSvgRenderer>
#include <QtTest>
#include <algorithm>
#include <span>

#include "test_support.h"
#include "windows/controls.h"
#include "windows/layouts.h"
#include "windows/pictures.h"
#include "windows/registry.h"

using namespace forms;

namespace {

// The pixel size a layout row's picture must have: the stated one, or for a picture shown at its own
// size the control's size; a stretched picture without a stated size may have any size.
QSize ExpectedSize(const ControlDesc& row) {
    if (row.pictureWidth > 0) return {row.pictureWidth, row.pictureHeight};
    if (row.kind == Kind::Image && !row.stretch) return {TwipsToPixels(row.width), TwipsToPixels(row.height)};
    return {};
}

QSize PictureSize(const QString& assetPath) {
    const QString path = PictureResourcePath(assetPath);
    if (assetPath.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer renderer(path);
        return renderer.isValid() ? renderer.defaultSize() : QSize();
    }
    QImageReader reader(path);
    const QImage image = reader.read();  // decodes, so a broken file shows
    return image.isNull() ? QSize() : image.size();
}

// A stretched raster picture is drawn with at least the pixels it is shown at, in the shape of the
// control that shows it, within 10 % (a vector picture is drawn afresh at any size). These are the
// exceptions: a window, its controls and pictures (space-separated; nullptr = any) and why.
struct PictureFitException {
    const char* window;
    const char* controls;
    const char* pictures;
    const char* reason;
};

// clang-format off
constexpr PictureFitException kFitExceptions[] = {
    {"Form1",  "Image130", nullptr, "its pixel size is given: 436 by 336"},
    {"Form1",  "Image65 Image66", nullptr,
     "the grid panel shows the parents' pictures, drawn in the shape of the parent displays"},
    {"Form5",  "Image1 Image2 Image3 Image4", nullptr,
     "their pixel sizes are given: 230 by 59, 208 by 66, 227 by 56 and 146 by 24"},
    {"Form10", "Image3", nullptr, "its pixel size is given: 955 by 649"},
    {"Form10", "Image10", "Form10/Image1.png Form10/Image2.png Form10/Image10.png",
     "their pixel sizes are given: 571 by 475, 451 by 453 and 613 by 444"},
    {"Form13", "Image1", nullptr, "its pixel size is given: 79 by 109"},
    {"Form14", nullptr, "Form14/Image105.png",
     "one picture for the small pieces of the columns and the strips above and below the display"},
    {"Form14", "Image132", nullptr, "the bottom band's picture, in the top left corner"},
    {"Form15", "Image5", nullptr, "its pixel size is given: 141 by 129"},
    {"Form21", "Image1 Image2 Image3 Image4 Image5 Image6 Image7 Image8 Image9 Image10", nullptr,
     "a thumbnail shares its picture with the preview, in whose shape it is drawn"},
};

// clang-format on
constexpr std::span<const PictureFitException> kFitLists[] = {kFitExceptions};

bool Named(const char* list, const QString& name) {
    return !list || QString::fromUtf8(list).split(QLatin1Char(' ')).contains(name);
}

// A picture a stretched image showed, and the size it was shown at.
struct ShownPicture {
    QString window, control, path;
    QSize picture, shown;
    bool fits() const {
        if (picture.width() < shown.width() || picture.height() < shown.height()) return false;
        const double ratio = (double(picture.width()) / picture.height()) / (double(shown.width()) / shown.height());
        return ratio <= 1.1 && ratio >= 1 / 1.1;
    }
    bool matches(const PictureFitException& entry) const {
        return window == QLatin1String(entry.window) && Named(entry.controls, control) && Named(entry.pictures, path);
    }
    QString describe() const {
        return QStringLiteral("%1.%2 shows %3 (%4 x %5) at %6 x %7")
            .arg(window, control, path)
            .arg(picture.width())
            .arg(picture.height())
            .arg(shown.width())
            .arg(shown.height());
    }
};

// Every stretched raster picture the window's images show now, keyed by window, control and picture.
void NoteShownPictures(Form& form, QMap<QString, ShownPicture>& seen) {
    for (Image* image : form.findChildren<Image*>()) {
        const PictureRef picture = image->picture();
        if (!image->stretch() || !picture || !image->isVisibleTo(&form)) continue;
        if (picture->assetPath().endsWith(QLatin1String(".svg"))) continue;
        seen.insert(
            form.objectName() + QLatin1Char('.') + image->objectName() + QLatin1Char(' ') + picture->assetPath(),
            {form.objectName(), image->objectName(), picture->assetPath(), picture->size(), image->size()});
    }
}

// Drives every way a window changes what its images show, looking at them after every step: each
// value of each scroll bar, then for each entry of each list (or once, without lists) a click on and
// a pointer move over every control that takes them, which shows copied pictures of every kind.
void WalkShownPictures(Form& form, QMap<QString, ShownPicture>& seen) {
    NoteShownPictures(form, seen);
    for (HScrollBar* bar : form.findChildren<HScrollBar*>())
        for (int value = bar->minimum(); value <= bar->maximum(); ++value) {
            bar->setValue(value);
            NoteShownPictures(form, seen);
        }
    const auto touchEverything = [&] {
        for (QWidget* control : form.findChildren<QWidget*>()) {
            if (auto* image = qobject_cast<Image*>(control)) {
                Q_EMIT image->mouseMoved();
                Q_EMIT image->clicked();
            }
            if (auto* label = qobject_cast<Label*>(control)) Q_EMIT label->clicked();
            if (auto* container = qobject_cast<Container*>(control)) Q_EMIT container->clicked();
            NoteShownPictures(form, seen);
        }
    };
    const QList<ComboBox*> lists = form.findChildren<ComboBox*>();
    for (ComboBox* list : lists)
        for (int entry = 0; entry < list->count(); ++entry) {
            list->setCurrentIndex(entry);
            Q_EMIT list->clicked();
            touchEverything();
        }
    if (lists.isEmpty()) touchEverything();
}

// The offscreen platform cannot raise a window and says so on each of the walk's many openings.
QtMessageHandler gLoudHandler = nullptr;
void QuietRaise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message != QLatin1String("This plugin does not support raise()") && gLoudHandler)
        gLoudHandler(type, context, message);
}

}  // namespace

class WindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { testing_support::ResetProgram(); }

    void everyWindowOpensAndFindsTheControlsItsBehaviourNames() {
        testing_support::MessageRecorder messages;
        for (const LayoutEntry& entry : AllLayouts()) {
            Form* form = Registry::instance().open(entry.id);
            QVERIFY2(form, qPrintable(FormName(entry.id)));
            QCOMPARE(form->objectName(), FormName(entry.id));
            QCOMPARE(form->client()->size(),
                     QSize(TwipsToPixels(entry.layout->window.width), TwipsToPixels(entry.layout->window.height)));
            // Each control row gives a control of that name.
            for (const ControlDesc& row : entry.layout->controls)
                QVERIFY2(form->anyControl(QString::fromUtf8(row.name)),
                         qPrintable(FormName(entry.id) + "." + QString::fromUtf8(row.name)));
        }
        QCOMPARE(MissingControlNames(), QStringList());
    }

    void everyPictureExistsLoadsAndHasItsSize() {
        int checked = 0;
        for (const LayoutEntry& entry : AllLayouts()) {
            const WindowDesc& window = entry.layout->window;
            if (window.picture) {
                QCOMPARE(PictureSize(QString::fromUtf8(window.picture)),
                         QSize(window.pictureWidth, window.pictureHeight));
                ++checked;
            }
            if (window.icon) {
                QVERIFY2(!PictureSize(QString::fromUtf8(window.icon)).isEmpty(), window.icon);
                ++checked;
            }
            for (const ControlDesc& row : entry.layout->controls) {
                if (!row.picture) continue;
                const QString path = QString::fromUtf8(row.picture);
                const QSize size = PictureSize(path);
                QVERIFY2(!size.isEmpty(), qPrintable(path + " is missing or does not load"));
                const QSize expected = ExpectedSize(row);
                if (expected.isValid()) QVERIFY2(size == expected, qPrintable(path));
                ++checked;
            }
        }
        QVERIFY(checked > 0);
    }

    void stretchedPicturesHaveTheirShownPixelsAndShape() {
        testing_support::MessageRecorder messages;
        testing_support::SoundRecorder sounds;
        QMap<QString, ShownPicture> seen;
        gLoudHandler = qInstallMessageHandler(QuietRaise);
        for (const LayoutEntry& entry : AllLayouts())
            if (Form* form = Registry::instance().open(entry.id)) WalkShownPictures(*form, seen);
        qInstallMessageHandler(gLoudHandler);

        // The walk reached the displays that show other controls' pictures.
        for (const char* display : {"Form1 Image12", "Form1 Image65", "Form3 Image13", "Form10 Image10",
                                    "Form14 Image25", "Form16 Image1", "Form21 Image13"}) {
            const QStringList names = QString::fromUtf8(display).split(QLatin1Char(' '));
            const auto shows = [&](const ShownPicture& s) { return s.window == names[0] && s.control == names[1]; };
            QVERIFY2(std::count_if(seen.cbegin(), seen.cend(), shows) > 1, display);
        }

        QStringList unfit;
        QList<const PictureFitException*> used;
        for (const ShownPicture& shown : seen) {
            if (shown.fits()) continue;
            const PictureFitException* excused = nullptr;
            for (const std::span<const PictureFitException> list : kFitLists)
                for (const PictureFitException& entry : list)
                    if (!excused && shown.matches(entry)) excused = &entry;
            if (excused)
                used.append(excused);
            else
                unfit.append(shown.describe());
        }
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join(QLatin1Char('\n'))));
        // An exception that excuses nothing any more goes from its list.
        for (const std::span<const PictureFitException> list : kFitLists)
            for (const PictureFitException& entry : list)
                QVERIFY2(used.contains(&entry),
                         qPrintable(QStringLiteral("no longer needed: %1 %2").arg(entry.window, entry.reason)));
    }

    void picturesAreDecodedOnFirstDrawNotAtCreation() {
        Form* calculator = Registry::instance().create(FormId::Form1);
        QVERIFY(calculator);
        // The stock pictures lie hidden in the store: building the window decodes none of them.
        auto* stock = calculator->control<Image>("Image38");
        QVERIFY(stock && stock->picture());
        QVERIFY(!stock->picture()->isDecoded());
    }
};

QTEST_MAIN(WindowsTest)
#include "windows_test.moc"
