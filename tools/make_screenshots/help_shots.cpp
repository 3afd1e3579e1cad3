// The help pages' pictures of the program's windows, and the worked example's two screenshots. Each
// drives its windows through their controls as a user would: keys in the lists, clicks on the compute
// picture and the links, codes typed into the translator's gene boxes.

#include <QApplication>
#include <QTextStream>
#include <QWidget>
#include <array>

#include "driver/driver.h"
#include "shots.h"
#include "windows/controls.h"
#include "windows/form.h"
#include "windows/registry.h"

namespace shots {

namespace {

using forms::FormId;

forms::Form* Open(FormId id) { return forms::Registry::instance().open(id); }

void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

void Click(QWidget* widget) {
    driver::Click(widget);
    Settle();
}

template <class T>
T* Control(forms::Form* form, const char* name) {
    return driver::Control<T>(form, QString::fromUtf8(name));
}

// Chooses a list entry with the arrow keys, as a breeder without the mouse does.
void Choose(forms::Form* form, const char* list, int position) {
    driver::ChooseWithKeys(Control<forms::ComboBox>(form, list), position);
    Settle();
}

// The calculator with a cock and a hen chosen and the compute picture pressed.
forms::Form* Calculator(int cock, int hen) {
    forms::Form* form = Open(FormId::Form1);
    if (!form) return nullptr;
    driver::ChooseParent(form, driver::Parent::Cock, cock, driver::By::Keys);
    Settle();
    driver::ChooseParent(form, driver::Parent::Hen, hen, driver::By::Keys);
    Settle();
    driver::Compute(form);
    Settle();
    // The chart opened in front of it; the picture is of the calculator.
    Open(FormId::Form1);
    Settle();
    return form;
}

// One chick's codes typed into the translator's gene boxes, by box name, then translated.
struct Typed {
    const char* box;
    const char* codes;
};

void Type(QWidget* box, const QString& text) {
    box->setFocus();
    driver::TypeText(box, text);
}

forms::Form* Translate(forms::Form* translator, std::initializer_list<Typed> typed) {
    if (!translator) return nullptr;
    for (const Typed& entry : typed)
        if (auto* box = Control<QWidget>(translator, entry.box)) Type(box, QString::fromUtf8(entry.codes));
    Click(Control<QWidget>(translator, "Command2"));
    return translator;
}

// The translator reached from the calculator's link, holding that mating's chick codes.
forms::Form* TranslatorAfter(int cock, int hen) {
    forms::Form* calculator = Calculator(cock, hen);
    if (!calculator) return nullptr;
    Click(Control<QWidget>(calculator, "Label14"));
    return forms::Registry::instance().find(FormId::Form8);
}

QImage GrabWindow(FormId id) { return Grab(Open(id)); }

// Catalogue rows of the examples.
constexpr int kGreen = 0, kCobalt = 4, kMauve = 6, kLutino = 14, kPastelCobalt = 52, kPastelOlive = 56;

}  // namespace

void AddHelpShots(QList<Shot>& shots) {
    // Windows that are not built yet give no picture: the tool names them and goes on.
    shots.append({"Form16/Image2.png", {789, 800}, [] { return GrabWindow(FormId::Form3); }});
    shots.append({"Form16/Image3.png", {604, 612}, [] { return GrabWindow(FormId::Form5); }});
    shots.append({"Form16/Image4.png", {632, 641}, [] { return GrabWindow(FormId::Form6); }});
    shots.append({"Form16/Image5.png", {585, 593}, [] {
                      forms::Form* dictionary = Open(FormId::Form13);
                      Choose(dictionary, "Combo17", kCobalt);
                      return Grab(dictionary);
                  }});
    // The colours down the side and the first four mutations across the top.
    shots.append({"Form16/Image6.png",
                  {656, 665},
                  [] { return GrabWindow(FormId::Form11); },
                  {0, 0, 612, 665},
                  QColor(0x40, 0x40, 0x40)});
    shots.append({"Form16/Image7.png", {585, 593}, [] { return GrabWindow(FormId::Form9); }});
    shots.append({"Form16/Image8.png", {720, 730}, [] { return GrabWindow(FormId::Form10); }});
    // The strip in its viewing gap, with the arrows and the slide-show picture under it.
    shots.append({"Form16/Image9.png",
                  {753, 763},
                  [] { return GrabWindow(FormId::Form12); },
                  {100, 0, 753, 352},
                  QColor(0x40, 0x40, 0x40)});
    // Pages 9 and 10: the first example, a cobalt cock and a mauve hen.
    shots.append({"Form16/Image10.png", {667, 676}, [] { return Grab(Calculator(kCobalt, kMauve)); }});
    // Page 11: one chick of that mating, D+blDbl, named in the translator.
    shots.append({"Form16/Image11.png", {615, 623}, [] {
                      return Grab(Translate(TranslatorAfter(kCobalt, kMauve), {{"Text2", "D+D"}, {"Text8", "blbl"}}));
                  }});
    // Page 12: the second example, a mauve cock and a green hen.
    shots.append({"Form16/Image12.png", {667, 676}, [] { return Grab(Calculator(kMauve, kGreen)); }});
    // Page 13: the other chick of the first example, DblDbl, its like letters gathered in one box.
    shots.append({"Form16/Image13.png", {618, 614}, [] {
                      return Grab(Translate(TranslatorAfter(kCobalt, kMauve), {{"Text2", "DD"}, {"Text8", "blbl"}}));
                  }});
    // Page 14: the mixed code, one of each form of the blue locus typed.
    shots.append({"Form16/Image14.png", {615, 623}, [] {
                      return Grab(Translate(Open(FormId::Form8),
                                            {{"Text2", "D"}, {"Text9", "VV"}, {"Text6", "a"}, {"Text8", "blbl+"}}));
                  }});
    // Page 15: a lutino cock and a pastel olive hen; the second chick, abl+apa bl+.
    shots.append({"Form16/Image15.png", {615, 623}, [] {
                      return Grab(Translate(TranslatorAfter(kLutino, kPastelOlive),
                                            {{"Text6", "a"}, {"Text8", "bl+bl+"}, {"Text5", "apa"}}));
                  }});
    // The ranks from kingdom to species beside the grid of lovebird species.
    shots.append(
        {"Form16/Image16.png", {843, 855}, [] { return GrabWindow(FormId::Form17); }, {0, 0, 843, 660}, Qt::black});
    // The title over the three columns of heads.
    shots.append(
        {"Form16/Image17.png", {895, 907}, [] { return GrabWindow(FormId::Form18); }, {340, 0, 895, 660}, Qt::black});
    shots.append({"Form16/Image18.png", {585, 593}, [] { return GrabWindow(FormId::Form14); }});

    // The worked example: a mauve cock and a pastel cobalt hen, and one of their chicks, Dblapa bl.
    shots.append({"Form24/Image19.png", {654, 693}, [] { return Grab(Calculator(kMauve, kPastelCobalt)); }});
    shots.append({"Form24/Image1.png", {702, 600}, [] {
                      return Grab(Translate(TranslatorAfter(kMauve, kPastelCobalt),
                                            {{"Text2", "D"}, {"Text8", "blbl"}, {"Text5", "apa"}}));
                  }});
}

}  // namespace shots
