// Every window builds, finds every control its behaviour names, and has every picture its layout names.

#include <QImageReader>
#include <QSvgRenderer>
#include <QtTest>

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
