// The picture of the gene symbols: a chart of the letters of each mutation, coloured by its kind of
// inheritance, with the notes on how to read them.

#include "kit/lettering.h"
#include "kit/paint_util.h"
#include "kit/proportions.h"
#include "picture_set.h"
#include "pictures/inheritance_colours.h"

namespace assets {

namespace {

// Draws the chart on a design surface of 526 by 531 units that is scaled to the job's size, so the
// coordinates in the helpers are design units and hold only between the save and restore in
// SymbolChart. The table's order decides the layout, filling the right column from the top and
// then the left one. An entry's kind picks its colour through KindColour, which the colour key
// uses as well, so boxes and key cannot drift apart. The key and the notes are placed below the
// grid from its row height.
struct SymbolEntry {
    const char* symbol;
    const char* factor;
    Inheritance kind;
};

// clang-format off
constexpr SymbolEntry kSymbols[] = {
    {"D",     "دارك فاكتور",       Inheritance::Incomplete},
    {"V",     "فايلوت فاكتور",     Inheritance::Incomplete},
    {"Ed",    "ايدجيد (سبانجل)",   Inheritance::Incomplete},
    {"bl",    "بلو",               Inheritance::Recessive},
    {"a",     "اينو",              Inheritance::Recessive},
    {"apa",   "باستيل",            Inheritance::Recessive},
    {"dil",   "ديليوت",            Inheritance::Recessive},
    {"a dec", "دارك اى كلير",      Inheritance::Recessive},
    {"s",     "بيد رسيسيف",        Inheritance::Recessive},
    {"Pi",    "بيد دومينانت",      Inheritance::Dominant},
    {"Slt",   "سلاتى",             Inheritance::Dominant},
};
// clang-format on

void SymbolBox(QPainter& p, const QRectF& box, const SymbolEntry& entry) {
    p.setPen(QPen(Mix(KindColour(entry.kind), Qt::white, 0.45), 1.2));
    p.setBrush(KindColour(entry.kind));
    p.drawRoundedRect(box, 5, 5);
    DrawLatinLine(p, QString::fromLatin1(entry.symbol), 19, box.adjusted(4, 0, -4, 0), Qt::AlignCenter,
                  KindInk(entry.kind), true);
}

// The key to the colours, in a box from keyTop.
void DrawColourKey(QPainter& p, double keyTop) {
    p.setPen(QPen(Hex("#555555"), 1));
    p.setBrush(Hex("#121212"));
    p.drawRoundedRect(QRectF(14, keyTop, 498, 36), 4, 4);
    struct KeyEntry {
        Inheritance kind;
        const char* text;
    };
    // Listed in reading order, from the right. The loop below counts to a literal 3, so a new kind
    // needs the count and the spacing changed too.
    constexpr KeyEntry kKey[] = {{Inheritance::Dominant, "سائده"},
                                 {Inheritance::Incomplete, "غير تامة السياده"},
                                 {Inheritance::Recessive, "متنحيه"}};
    DrawArabicLine(p, QStringLiteral("مفتاح الالوان:"), 16, QRectF(400, keyTop, 104, 36),
                   Qt::AlignRight | Qt::AlignVCenter, Hex("#ffe27a"), true);
    for (int i = 0; i < 3; ++i) {
        // The slots end at 392, 266 and 140. Each word's box stops 6 units left of its swatch, and
        // the last one begins at 140 - 124 = 16, just inside the frame that starts at 14; a fourth
        // slot would not fit.
        const double slotRight = 392 - i * 126;
        const QRectF swatch(slotRight - 22, keyTop + 9, 22, 18);
        p.setPen(QPen(Qt::white, 0.8));
        p.setBrush(KindColour(kKey[i].kind));
        p.drawRect(swatch);
        DrawArabicLine(p, QString::fromUtf8(kKey[i].text), 16, QRectF(slotRight - 124, keyTop, 96, 36),
                       Qt::AlignRight | Qt::AlignVCenter, Qt::white);
    }
}

// The notes from top: capitals and small letters, how a mutation shows in a chick's whole code, the
// green family.
void DrawNotes(QPainter& p, double top) {
    const QColor note = Hex("#e8e8e8");
    double y = top;
    // Captures y by reference and moves it down 25 after each line, so the calls must stay in
    // reading order; the extra steps of 8 between them separate the groups.
    const auto line = [&](const QString& text, const QColor& colour, double px, bool bold = false) {
        DrawArabicLine(p, text, px, QRectF(16, y, 494, 24), Qt::AlignRight | Qt::AlignVCenter, colour, bold);
        y += 25;
    };
    line(QStringLiteral("الرمز الذى يبدا بحرف كبير مثل D و Pi صفته سائده او غير تامة السياده،"), note, 16);
    line(QStringLiteral("والرمز المكتوب بحروف صغيره مثل bl و apa صفته متنحيه."), note, 16);
    y += 8;
    line(QStringLiteral("كل طفره تظهر فى رمز الفرخ كله بعنصرين متشابهين:"), Hex("#9fd0ff"), 17, true);
    line(QStringLiteral("ان كان العنصرين بدون علامة + فهى دابل (مزدوجه) مثل DblDbl"), note, 16);
    line(QStringLiteral("وان كان احدهما متبوع بعلامة + فهى سينجل (مفرده) مثل DblD+bl"), note, 16);
    y += 8;
    p.setPen(QPen(Hex("#2e7d32"), 1));
    p.setBrush(Hex("#0d2a10"));
    // Drawn before its line, since it would otherwise cover the words, and placed from the current
    // y, which only the next call moves on. With the notes starting at 344 it spans 483 to 513,
    // within the 531 of the surface.
    p.drawRoundedRect(QRectF(14, y - 2, 498, 30), 4, 4);
    // The left-to-right mark at the end keeps the plus sign on the right of "bl"; without it, a
    // sign at the end of right-to-left text would jump to the other side of the letters.
    line(QStringLiteral("عائلة الاخضر يظهر فيها رمز البلو دائما متبوع بعلامة + مثل bl+\u200E"), Hex("#a5e69a"), 17,
         true);
}

void SymbolChart(QPainter& p, const PictureJob& job) {
    p.save();
    p.fillRect(ScaleFromDesign(p, job, QSizeF(526, 531)), Qt::black);

    DrawArabicLine(p, QStringLiteral("الحروف المستخدمه كرموز للطفرات"), 24, QRectF(20, 2, 486, 38), Qt::AlignCenter,
                   Hex("#ffe27a"), true);
    p.setPen(QPen(Hex("#6a5a20"), 1));
    p.drawLine(QPointF(40, 42.5), QPointF(486, 42.5));

    // Two columns read from the right: six symbols, then five.
    const double top = 54, rowHeight = 40, boxW = 70, boxH = 30, columnW = 243;
    for (int i = 0; i < int(std::size(kSymbols)); ++i) {
        // Entry 7 gives column 1, row 1: its right edge is 526 - 14 - 255 = 257 and its y is 54 +
        // 40 = 94. The grid holds twelve entries; a thirteenth would fall in a column whose right
        // edge is at 2, off the surface.
        const int column = i / 6, row = i % 6;
        const double columnRight = 526 - 14 - column * (columnW + 12);
        const double y = top + row * rowHeight;
        const QRectF box(columnRight - boxW, y, boxW, boxH);
        SymbolBox(p, box, kSymbols[i]);
        DrawArabicLine(p, QString::fromUtf8(kSymbols[i].factor), 19,
                       QRectF(columnRight - columnW, y, columnW - boxW - 12, boxH), Qt::AlignRight | Qt::AlignVCenter,
                       Qt::white);
    }

    p.setPen(QPen(Hex("#3a3a3a"), 1));
    // x = 263 is the middle of the 12 unit gap between the columns, which runs from 257 to 269.
    p.drawLine(QPointF(263, top - 2), QPointF(263, top + 6 * rowHeight - 6));

    // Six rows are counted even though the second column is shorter: 54 + 240 + 6 = 300. The key
    // is 36 high, so the 44 below leaves a gap of 8 before the notes.
    const double keyTop = top + 6 * rowHeight + 6;
    DrawColourKey(p, keyTop);
    DrawNotes(p, keyTop + 44);
    p.restore();
}

}  // namespace

const WindowPictures kForm22Pictures(forms::FormId::Form22,
                                     [](PainterRegistry& registry) { registry.add("Form22/Image1.png", SymbolChart); });

}  // namespace assets
