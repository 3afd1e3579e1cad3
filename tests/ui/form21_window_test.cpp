// The expected accuracy window: the pointer over a thumbnail shows it in the preview.

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QtTest>
#include <cstdlib>

#include "test_support.h"
#include "windows/controls.h"
#include "windows/form.h"

using namespace forms;

namespace {

const QStringList kThumbnails = {"Image1", "Image2", "Image3", "Image4", "Image5",
                                 "Image6", "Image7", "Image8", "Image9", "Image10"};

Form* OpenAccuracy() {
    Form* form = Registry::instance().open(FormId::Form21);
    if (form && !QTest::qWaitForWindowExposed(form)) qWarning("the window is not shown");
    return form;
}
Image* Control(Form* form, const QString& name) { return form->control<Image>(name); }
PictureRef Preview(Form* form) { return Control(form, "Image13")->picture(); }
PictureRef PictureOfControl(Form* form, const QString& name) { return Control(form, name)->picture(); }

// The pointer moves over the window to a point of the window's inner area, as a user moves it.
void MoveTo(Form* form, QPoint at) { QTest::mouseMove(form, at); }
void MoveOnto(Form* form, const QString& name) {
    QWidget* control = form->control<QWidget>(name);
    if (!control) return;
    const QPoint centre = control->mapTo(form, control->rect().center());
    MoveTo(form, centre - QPoint(3, 0));
    MoveTo(form, centre);
}
// A press and release without a move in between.
void PressAndRelease(QWidget* widget) {
    const QPoint at = widget->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(widget, &release);
}

}  // namespace

class Form21WindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { testing_support::ResetProgram(); }

    void opensWithTheFirstGridInThePreview() {
        Form* form = OpenAccuracy();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(),
                 QStringLiteral("النتائج المتوقعه من خلال ريشلان اكثر من 90% صحيحه باذن الله تعالى......فقط ضع "
                                "المؤشر على التزاوج"));
        const QString note = form->control<Label>("Label1")->text();
        QVERIFY(note.startsWith(QStringLiteral("تم وضع بعض امثلة تطابق نتائج ريشلان")));
        QVERIFY2(std::abs(note.size() - 210) * 100 <= 3 * 210, qPrintable(QString::number(note.size())));
        QVERIFY(Preview(form));
        QCOMPARE(Preview(form), PictureOfControl(form, "Image2"));
        QCOMPARE(Preview(form), PictureOfControl(form, "Image10"));
        // The fifth pair is the first again, the same pictures shared.
        QCOMPARE(PictureOfControl(form, "Image9"), PictureOfControl(form, "Image1"));
        // The other thumbnails each hold a picture of their own.
        QSet<const Picture*> pictures;
        for (const QString& name : kThumbnails) pictures.insert(PictureOfControl(form, name).get());
        QCOMPARE(pictures.size(), 8);
        QVERIFY(!pictures.contains(nullptr));
        QVERIFY(MissingControlNames().isEmpty());
    }

    void thePointerOverEachThumbnailShowsItsPicture() {
        Form* form = OpenAccuracy();
        for (const QString& name : kThumbnails) {
            MoveOnto(form, name);
            QVERIFY2(Preview(form) == PictureOfControl(form, name), qPrintable(name));
            // The thumbnail keeps its picture: the preview shares it.
            QVERIFY(PictureOfControl(form, name));
        }
    }

    void thePreviewKeepsTheLastPictureOnTheBackground() {
        Form* form = OpenAccuracy();
        MoveOnto(form, "Image7");
        QCOMPARE(Preview(form), PictureOfControl(form, "Image7"));
        // The black gap between the thumbnails and the preview, then over the preview and the note.
        const QPoint background(forms::TwipsToPixels(4450), forms::TwipsToPixels(5000));
        QVERIFY(!qobject_cast<Image*>(form->childAt(background)));
        MoveTo(form, background);
        MoveTo(form, background + QPoint(0, 30));
        QCOMPARE(Preview(form), PictureOfControl(form, "Image7"));
        MoveOnto(form, "Image13");
        MoveOnto(form, "Label1");
        QCOMPARE(Preview(form), PictureOfControl(form, "Image7"));

        MoveOnto(form, "Image1");
        const PictureRef first = Preview(form);
        MoveOnto(form, "Image9");
        QCOMPARE(Preview(form), first);
    }

    void clicksChangeNothing() {
        Form* form = OpenAccuracy();
        MoveOnto(form, "Image5");
        QCOMPARE(Preview(form), PictureOfControl(form, "Image5"));
        PressAndRelease(Control(form, "Image3"));
        PressAndRelease(Control(form, "Image13"));
        PressAndRelease(form->control<Label>("Label1"));
        QCOMPARE(Preview(form), PictureOfControl(form, "Image5"));
        QCOMPARE(PictureOfControl(form, "Image3")->assetPath(), QStringLiteral("Form21/Image3.png"));
    }

    void openingAgainKeepsThePreviewAndClosingStartsAfresh() {
        QPointer<Form> form = OpenAccuracy();
        MoveOnto(form, "Image8");
        QCOMPARE(OpenAccuracy(), form.data());
        QCOMPARE(Preview(form), PictureOfControl(form, "Image8"));
        form->close();
        QTRY_VERIFY(form.isNull());
        Form* fresh = OpenAccuracy();
        QCOMPARE(Preview(fresh), PictureOfControl(fresh, "Image2"));
    }
};

QTEST_MAIN(Form21WindowTest)
#include "form21_window_test.moc"
