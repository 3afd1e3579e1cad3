#include "birds/mating_diagram.h"

#include <QPainterPath>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

#include "birds/genes.h"
#include "birds/varieties.h"
#include "kit/backgrounds.h"
#include "kit/decor.h"
#include "kit/lettering.h"
#include "kit/paint_util.h"

namespace assets {

namespace {

// The words come from the translator and the catalogue exactly as the calculator shows them; only a
// bracket that touches the word before it gets its space in the pictures.
QString Tidy(QString text) {
    static const QRegularExpression touching(QStringLiteral("(\\S)\\("));
    text.replace(touching, QStringLiteral("\\1 ("));
    return text;
}

// The translator's name, one part to a line: its parts are joined with their own spaces, two between
// parts, so that a double space marks where one part ends.
QStringList NameLines(const std::string& name) {
    QStringList lines;
    for (const QString& part : Tidy(QString::fromUtf8(name)).split(QStringLiteral("  "), Qt::SkipEmptyParts)) {
        // "green (of the green family)/carrying blue" reads better as two lines, the slash kept with the
        // carrier it marks.
        QString line = part.simplified();
        const qsizetype slash = line.indexOf(QLatin1Char('/'), 1);
        if (slash > 0) {
            lines.append(line.left(slash).trimmed());
            line = line.mid(slash);
        }
        if (!line.isEmpty()) lines.append(line);
    }
    return lines;
}

// The codes of one parent as the calculator's header boxes hold them, filled slots only.
QString ParentCodes(int row, core::ParentSide side) {
    QStringList codes;
    if (const std::optional<core::Variety> variety = core::LookupVariety(row, side))
        for (std::string_view slot : variety->slots)
            if (!slot.empty()) codes.append(QString::fromUtf8(slot));
    return codes.join(QStringLiteral("  "));
}

void DrawBirdPhoto(QPainter& p, const QRectF& rect, const Plumage& plumage, std::uint64_t seed, bool facingRight) {
    p.save();
    p.setClipRect(rect);
    DrawSoftBackground(p, rect, seed, IsLightBird(plumage));
    Rng rng(seed);
    BirdPose pose;
    pose.tilt = rng.range(-4, 4);
    pose.headTilt = rng.range(-3, 3);
    pose.perchTilt = rng.range(-3, 3);
    pose.seed = rng.next();
    pose.mirror = facingRight;
    DrawLovebird(p, plumage, rect, pose, BirdView(rect, 50, -2, 104));
    p.restore();
}

struct Card {
    QRectF rect;
    double photoShare;  // of the card's height
};

QRectF PhotoRect(const Card& card, const DiagramStyle& style) {
    const double inset = style.photoLook ? card.rect.width() * 0.05 : card.rect.width() * 0.035;
    return QRectF(card.rect.left() + inset, card.rect.top() + inset, card.rect.width() - 2 * inset,
                  card.rect.height() * card.photoShare - inset);
}

void DrawCardGround(QPainter& p, const Card& card, const DiagramStyle& style) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const double radius = card.rect.width() * 0.06;
    p.setPen(QPen(style.frame, std::max(1.0, card.rect.width() * 0.012)));
    p.setBrush(style.photoLook ? QColor(250, 248, 240) : style.card);
    p.drawRoundedRect(card.rect, radius, radius);
    p.restore();
}

// The words of one band of cards share their sizes, so that cards side by side read alike: the lines
// get the height of the card with the most lines, and the letters the size that fits the widest line.
// A chick of two pairs shows both its lines of codes, one under the other, as the grid holds them.
struct Words {
    QStringList codes;
    QStringList arabic;
};
struct WordsLayout {
    double lineHeight = 0, latinPx = 0, arabicPx = 0;
};

QRectF WordsRect(const Card& card, const DiagramStyle& style) {
    const QRectF photo = PhotoRect(card, style);
    return QRectF(card.rect.left() + card.rect.width() * 0.05, photo.bottom() + card.rect.height() * 0.015,
                  card.rect.width() * 0.9, card.rect.bottom() - photo.bottom() - card.rect.height() * 0.035);
}

WordsLayout LayOutWords(const QList<Words>& cards, const QRectF& wordsRect) {
    int lines = 1;
    for (const Words& words : cards) lines = std::max(lines, int(words.arabic.size() + words.codes.size()));
    WordsLayout layout;
    layout.lineHeight = wordsRect.height() / std::max(lines, 2);
    layout.latinPx = layout.lineHeight * 0.8;
    layout.arabicPx = layout.lineHeight * 0.92;
    for (const Words& words : cards) {
        for (const QString& code : words.codes) {
            const double latin = ShapeLine(code, LatinFont(100, true), Qt::LeftToRight).advance / 100;
            if (latin > 0) layout.latinPx = std::min(layout.latinPx, wordsRect.width() / latin);
        }
        for (const QString& line : words.arabic) {
            const double arabic = ShapeLine(line, ArabicFont(100, true)).advance / 100;
            if (arabic > 0) layout.arabicPx = std::min(layout.arabicPx, wordsRect.width() / arabic);
        }
    }
    return layout;
}

void DrawCardWords(QPainter& p, const Card& card, const DiagramStyle& style, const Words& words,
                   const WordsLayout& layout) {
    const QRectF box = WordsRect(card, style);
    const QColor wordColour = style.photoLook ? QColor(30, 30, 40) : style.words;
    const QColor codeColour = style.photoLook ? QColor(150, 20, 20) : style.codes;
    const double h = layout.lineHeight;
    const qsizetype codeLines = words.codes.size();
    for (qsizetype i = 0; i < codeLines; ++i)
        DrawTextLine(p, words.codes[i], LatinFont(layout.latinPx, true),
                     QRectF(box.left(), box.top() + h * double(i), box.width(), h), Qt::AlignCenter,
                     {.fill = codeColour}, Qt::LeftToRight);
    for (qsizetype i = 0; i < words.arabic.size(); ++i)
        DrawTextLine(p, words.arabic[i], ArabicFont(layout.arabicPx, true),
                     QRectF(box.left(), box.top() + h * double(i + codeLines), box.width(), h),
                     Qt::AlignCenter | Qt::AlignBaseline, {.fill = wordColour});
}

// A wording too long for one line breaks at the space nearest its middle.
QStringList BreakWording(const QString& wording, double width, double px) {
    // A little shrinking reads better than a break.
    if (ShapeLine(wording, ArabicFont(px, true)).advance <= width * 1.3) return {wording};
    qsizetype best = -1;
    for (qsizetype i = 0; i < wording.size(); ++i)
        if (wording[i] == QLatin1Char(' ') &&
            (best < 0 || std::abs(i - wording.size() / 2) < std::abs(best - wording.size() / 2)))
            best = i;
    if (best < 0) return {wording};
    return {wording.left(best).trimmed(), wording.mid(best).trimmed()};
}

Words ParentWords(int row, core::ParentSide side, const QRectF& wordsRect) {
    const std::optional<core::Variety> variety = core::LookupVariety(row, side);
    const QString wording = variety ? Tidy(QString::fromUtf8(variety->wording)).simplified() : QString();
    return {{ParentCodes(row, side)}, BreakWording(wording, wordsRect.width(), wordsRect.height() * 0.45)};
}

QStringList ChickCodes(const Chick& chick) {
    QStringList codes;
    for (const std::string& line : chick.lines) codes.append(QString::fromUtf8(line));
    return codes;
}

Words ChickWords(const Chick& chick) { return {ChickCodes(chick), NameLines(ChickName(chick))}; }

// The genes its name is made of colour the chick; a code the translator cannot read (motley) is read
// as the calculator wrote it.
Genes ChickGenes(const Chick& chick) {
    const std::optional<GeneFields> genes = GeneFieldsOf(chick.gametes);
    if (!genes) return DeriveGenes({chick.gametes, "", "", ""});
    std::string fields;
    for (const std::string& field : genes->fields) fields += field + ' ';
    return DeriveGenes({fields, "", "", ""});
}

void DrawParentCard(QPainter& p, const Card& card, const DiagramStyle& style, int row, core::ParentSide side,
                    const Words& words, const WordsLayout& layout) {
    DrawCardGround(p, card, style);
    const QRectF photo = PhotoRect(card, style);
    const bool cock = side == core::ParentSide::Cock;
    // The calculator's own stock portrait, as the parent's display shows it.
    p.save();
    p.setClipRect(photo);
    p.translate(photo.topLeft());
    DrawVarietyPortrait(p, photo.size().toSize(), row);
    p.restore();
    // The sex sign in the photograph's top corner.
    const double sign = std::min(photo.height() * 0.22, photo.width() * 0.2);
    const QRectF signRect(cock ? photo.right() - sign * 1.15 : photo.left() + sign * 0.15, photo.top() + sign * 0.15,
                          sign, sign);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(signRect.adjusted(-sign * 0.08, -sign * 0.08, sign * 0.08, sign * 0.08));
    p.restore();
    if (cock)
        DrawMaleSign(p, signRect.adjusted(sign * 0.1, sign * 0.1, -sign * 0.1, -sign * 0.1), Hex("#1d4fa8"),
                     Hex("#1d4fa8"), sign * 0.1);
    else
        DrawFemaleSign(p, signRect.adjusted(sign * 0.1, sign * 0.1, -sign * 0.1, -sign * 0.1), Hex("#b0245a"),
                       Hex("#b0245a"), sign * 0.1);
    DrawCardWords(p, card, style, words, layout);
}

void DrawChickCard(QPainter& p, const Card& card, const DiagramStyle& style, const Chick& chick, int index,
                   const Words& words, const WordsLayout& layout) {
    DrawCardGround(p, card, style);
    DrawBirdPhoto(p, PhotoRect(card, style), PlumageFor(ChickGenes(chick)),
                  StableHash(words.codes.join(QLatin1Char(' '))) + std::uint64_t(index) * 977, index % 2 == 1);
    DrawCardWords(p, card, style, words, layout);
}

void DrawCross(QPainter& p, QPointF centre, double size, const QColor& colour) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(colour, size * 0.22, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(-size / 2, -size / 2), centre + QPointF(size / 2, size / 2));
    p.drawLine(centre + QPointF(size / 2, -size / 2), centre + QPointF(-size / 2, size / 2));
    p.restore();
}

void DrawArrow(QPainter& p, QPointF from, QPointF to, double width, const QColor& colour) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    if (length < 1) {
        p.restore();
        return;
    }
    const QPointF unit = d / length, normal(-unit.y(), unit.x());
    const double head = width * 3.2;
    const QPointF base = to - unit * head;
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, base);
    QPainterPath tip;
    tip.moveTo(to);
    tip.lineTo(base + normal * head * 0.6);
    tip.lineTo(base - normal * head * 0.6);
    tip.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(tip);
    p.restore();
}

// Two cards side by side across band, the cock on the right as in the calculator, the cross between.
void DrawParents(QPainter& p, const Card& cock, const Card& hen, const DiagramStyle& style, const Pairing& pairing) {
    const QList<Words> words = {ParentWords(pairing.cock, core::ParentSide::Cock, WordsRect(cock, style)),
                                ParentWords(pairing.hen, core::ParentSide::Hen, WordsRect(hen, style))};
    const WordsLayout layout = LayOutWords(words, WordsRect(cock, style));
    DrawParentCard(p, cock, style, pairing.cock, core::ParentSide::Cock, words[0], layout);
    DrawParentCard(p, hen, style, pairing.hen, core::ParentSide::Hen, words[1], layout);
}

void DrawParentsBand(QPainter& p, const QRectF& band, const DiagramStyle& style, const Pairing& pairing,
                     double widthPerHeight = 0.92) {
    const double cardHeight = band.height();
    const double cardWidth = std::min(cardHeight * widthPerHeight, band.width() * 0.36);
    const double gap = cardWidth * 0.42;
    const double left = band.center().x() - cardWidth - gap / 2;
    const Card hen{QRectF(left, band.top(), cardWidth, cardHeight), 0.66};
    const Card cock{QRectF(band.center().x() + gap / 2, band.top(), cardWidth, cardHeight), 0.66};
    DrawParents(p, cock, hen, style, pairing);
    DrawCross(p, QPointF(band.center().x(), band.top() + cardHeight * 0.38), gap * 0.45, style.arrows);
}

// Two arrows from the cross down into band's bottom, spread towards the chicks.
void DrawArrowsBand(QPainter& p, const QRectF& band, const DiagramStyle& style, double spread) {
    const double width = std::max(2.0, band.height() * 0.07);
    const QPointF top(band.center().x(), band.top() + band.height() * 0.08);
    for (int side : {-1, 1}) {
        const QPointF from = top + QPointF(side * spread * 0.12, 0);
        const QPointF to(band.center().x() + side * spread * 0.5, band.bottom() - band.height() * 0.06);
        DrawArrow(p, from, to, width, style.arrows);
    }
}

// One card to a chick, the words of all of them in one size.
void DrawChicks(QPainter& p, const QList<Card>& cards, const DiagramStyle& style, const std::vector<Chick>& chicks) {
    if (cards.isEmpty()) return;
    QList<Words> words;
    for (const Chick& chick : chicks) words.append(ChickWords(chick));
    const WordsLayout layout = LayOutWords(words, WordsRect(cards.front(), style));
    for (int i = 0; i < int(cards.size()); ++i) DrawChickCard(p, cards[i], style, chicks[i], i, words[i], layout);
}

std::size_t MostLines(const std::vector<Chick>& chicks) {
    std::size_t most = 0;
    for (const Chick& chick : chicks) most = std::max(most, chick.lines.size());
    return most;
}

void DrawChicksBand(QPainter& p, const QRectF& band, const DiagramStyle& style, const std::vector<Chick>& chicks) {
    const int count = int(chicks.size());
    const double gap = band.width() * 0.02;
    const double cardWidth = std::min((band.width() - gap * (count - 1)) / count, band.height() * 0.78);
    const double total = cardWidth * count + gap * (count - 1);
    // Chicks of two lines of codes give their photographs a little room for the words.
    const double photoShare = MostLines(chicks) > 1 ? 0.5 : 0.56;
    QList<Card> cards;
    // Right to left, in the grid's column order.
    for (int i = 0; i < count; ++i) {
        const double x = band.center().x() + total / 2 - (i + 1) * cardWidth - i * gap;
        cards.append(Card{QRectF(x, band.top(), cardWidth, band.height()), photoShare});
    }
    DrawChicks(p, cards, style, chicks);
}

// The chick that leads from the first step to the second: its code right of the arrow, its name left,
// and the picture's note, if any, under the code.
void DrawLinkLine(QPainter& p, const QRectF& band, const DiagramStyle& style, const Chick& chick,
                  const std::array<std::string_view, 2>& note) {
    // Two lines at most, the name's parts shared between them.
    const QStringList parts = NameLines(ChickName(chick));
    const qsizetype half = (parts.size() + 1) / 2;
    QStringList name = {parts.mid(0, half).join(QLatin1Char(' '))};
    if (parts.size() > half) name.append(parts.mid(half).join(QLatin1Char(' ')));
    const double gap = band.height() * 0.5;
    const QRectF words(band.left(), band.top(), band.width() * 0.5 - gap, band.height());
    const double h = words.height() / std::max<qsizetype>(name.size(), 1);
    double px = h * 1.0;
    for (const QString& line : name)
        px = std::min(px, words.width() / (ShapeLine(line, ArabicFont(100, true)).advance / 100));
    for (int i = 0; i < name.size(); ++i)
        DrawTextLine(p, name[i], ArabicFont(px, true), QRectF(words.left(), words.top() + h * i, words.width(), h),
                     Qt::AlignRight | Qt::AlignBaseline, {.fill = style.words});
    QStringList noteLines;
    for (std::string_view line : note)
        if (!line.empty()) noteLines.append(QString::fromUtf8(line));
    const double codeShare = noteLines.isEmpty() ? 1.0 : 0.4;
    const QRectF codeBox(band.center().x() + gap, band.top(), band.width() * 0.5 - gap, band.height() * codeShare);
    DrawTextLine(p, ChickCodes(chick).join(QStringLiteral("  ")),
                 LatinFont(std::min(band.height() * 0.4, px * 1.1), true), codeBox, Qt::AlignLeft | Qt::AlignVCenter,
                 {.fill = style.codes}, Qt::LeftToRight);
    if (noteLines.isEmpty()) return;
    const QRectF noteBox(codeBox.left(), codeBox.bottom(), codeBox.width(), band.bottom() - codeBox.bottom());
    const double noteH = noteBox.height() / double(noteLines.size());
    double notePx = noteH * 0.95;
    for (const QString& line : noteLines)
        notePx = std::min(notePx, noteBox.width() / (ShapeLine(line, ArabicFont(100, false)).advance / 100));
    for (int i = 0; i < noteLines.size(); ++i)
        DrawTextLine(p, noteLines[i], ArabicFont(notePx, false),
                     QRectF(noteBox.left(), noteBox.top() + noteH * i, noteBox.width(), noteH),
                     Qt::AlignRight | Qt::AlignBaseline, {.fill = style.words});
}

// One mating over rect: the parents, the arrows and the chicks.
void DrawMating(QPainter& p, const QRectF& rect, const DiagramStyle& style, const Pairing& pairing, ChickList list,
                double parentsShare, double arrowsShare, double chicksShare) {
    const std::vector<Chick> chicks = ComputedChicks(pairing.cock, pairing.hen, list);
    const double chickSpread = std::min(rect.width() * 0.7, rect.width() * 0.16 * double(chicks.size()));
    const QRectF parents(rect.left(), rect.top(), rect.width(), rect.height() * parentsShare);
    const QRectF arrows(rect.left(), parents.bottom(), rect.width(), rect.height() * arrowsShare);
    DrawParentsBand(p, parents, style, pairing);
    DrawArrowsBand(p, arrows, style, chickSpread);
    DrawChicksBand(p, QRectF(rect.left(), arrows.bottom(), rect.width(), rect.height() * chicksShare), style, chicks);
}

// One mating as a row of cards of one size, read from the right: the cock, the cross and the hen, then
// an arrow to the chicks. Laid out before it is drawn, so that the rows of a picture share one size
// of words.
struct MatingRow {
    Pairing pairing;
    std::vector<Chick> chicks;
    Card cock, hen;
    QList<Card> chickCards;
    QList<Words> words;  // the cock's, the hen's, then the chicks'
    double gapWidth = 0;
};

// Narrow cards break a name's long parts at the space nearest their middle.
QStringList NarrowNameLines(const Chick& chick, const QRectF& wordsRect) {
    QStringList lines;
    for (const QString& line : NameLines(ChickName(chick)))
        lines.append(BreakWording(line, wordsRect.width(), wordsRect.height() * 0.17));
    return lines;
}

MatingRow LayOutMatingRow(const QRectF& row, const DiagramStyle& style, const Pairing& pairing, ChickList list) {
    MatingRow laid{pairing, ComputedChicks(pairing.cock, pairing.hen, list), {}, {}, {}, {}, 0};
    const int count = int(laid.chicks.size());
    const double crossGap = 0.42, arrowGap = 0.6, chickGap = 0.08;
    const double units = 2 + crossGap + arrowGap + count + chickGap * std::max(0, count - 1);
    const double width = std::min(row.width() / units, row.height() / 1.7);
    const double height = std::min(row.height(), width * 2.2);
    const double top = row.center().y() - height / 2;
    double x = row.center().x() + width * units / 2;
    auto next = [&](double gapBefore) {
        x -= gapBefore * width + width;
        return QRectF(x, top, width, height);
    };
    laid.gapWidth = width;
    laid.cock = Card{next(0), 0.56};
    laid.hen = Card{next(crossGap), 0.56};
    for (int i = 0; i < count; ++i) laid.chickCards.append(Card{next(i == 0 ? arrowGap : chickGap), 0.56});
    laid.words = {ParentWords(pairing.cock, core::ParentSide::Cock, WordsRect(laid.cock, style)),
                  ParentWords(pairing.hen, core::ParentSide::Hen, WordsRect(laid.hen, style))};
    for (int i = 0; i < count; ++i)
        laid.words.append(
            {ChickCodes(laid.chicks[i]), NarrowNameLines(laid.chicks[i], WordsRect(laid.chickCards[i], style))});
    return laid;
}

void DrawMatingRow(QPainter& p, const MatingRow& row, const DiagramStyle& style, const WordsLayout& layout) {
    DrawParentCard(p, row.cock, style, row.pairing.cock, core::ParentSide::Cock, row.words[0], layout);
    DrawParentCard(p, row.hen, style, row.pairing.hen, core::ParentSide::Hen, row.words[1], layout);
    const double middle = row.cock.rect.top() + row.cock.rect.height() * 0.28;
    const double between = row.cock.rect.left() - row.hen.rect.right();
    DrawCross(p, QPointF(row.hen.rect.right() + between / 2, middle), between * 0.45, style.arrows);
    if (row.chickCards.isEmpty()) return;
    const double inset = (row.hen.rect.left() - row.chickCards.front().rect.right()) * 0.15;
    DrawArrow(p, QPointF(row.hen.rect.left() - inset, middle),
              QPointF(row.chickCards.front().rect.right() + inset, middle), std::max(2.0, row.gapWidth * 0.05),
              style.arrows);
    for (int i = 0; i < int(row.chickCards.size()); ++i)
        DrawChickCard(p, row.chickCards[i], style, row.chicks[i], i, row.words[i + 2], layout);
}

// Two matings one above the other, a rule between them.
void DrawMatingsApart(QPainter& p, const QRectF& inner, const MatingPicture& picture, const DiagramStyle& style) {
    const double gap = inner.height() * 0.04;
    const double half = (inner.height() - gap) / 2;
    const MatingRow rows[] = {
        LayOutMatingRow(QRectF(inner.left(), inner.top(), inner.width(), half), style, picture.steps[0], picture.list),
        LayOutMatingRow(QRectF(inner.left(), inner.top() + half + gap, inner.width(), half), style, picture.steps[1],
                        picture.list)};
    QList<Words> words = rows[0].words;
    words.append(rows[1].words);
    const WordsLayout layout = LayOutWords(words, WordsRect(rows[0].cock, style));
    DrawMatingRow(p, rows[0], style, layout);
    const double y = inner.top() + half + gap / 2;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(style.frame, std::max(1.0, gap * 0.12)));
    p.drawLine(QPointF(inner.left() + inner.width() * 0.08, y), QPointF(inner.right() - inner.width() * 0.08, y));
    p.restore();
    DrawMatingRow(p, rows[1], style, layout);
}

// The first pairing, an arrow down to the chick it leads to, the second pairing and its chicks.
void DrawLinkedSteps(QPainter& p, const QRectF& inner, const MatingPicture& picture, const DiagramStyle& style) {
    const Pairing& first = picture.steps[0];
    const Pairing& last = picture.steps[1];
    const std::vector<Chick> chicks = ComputedChicks(last.cock, last.hen, picture.list);
    double y = inner.top();
    auto band = [&](double share) {
        const QRectF r(inner.left(), y, inner.width(), inner.height() * share);
        y += r.height();
        return r;
    };
    const double chickSpread = std::min(inner.width() * 0.7, inner.width() * 0.16 * double(chicks.size()));
    // A note under the link's code takes room from the two pairs and the chicks.
    const bool noted = !picture.linkNote[0].empty();
    const double parentsShare = noted ? 0.23 : 0.245, chicksShare = noted ? 0.3 : 0.315;
    DrawParentsBand(p, band(parentsShare), style, first, 1.45);
    const QRectF link = band(1.0 - 2 * parentsShare - 0.07 - chicksShare);
    DrawArrow(p, QPointF(link.center().x(), link.top() + 2), QPointF(link.center().x(), link.bottom() - 2),
              std::max(2.0, link.height() * 0.08), style.arrows);
    const std::vector<Chick> firstChicks = ComputedChicks(first.cock, first.hen, ChickList::Kinds);
    if (!firstChicks.empty()) DrawLinkLine(p, link, style, firstChicks.front(), picture.linkNote);
    DrawParentsBand(p, band(parentsShare), style, last, 1.45);
    DrawArrowsBand(p, band(0.07), style, chickSpread);
    DrawChicksBand(p, band(chicksShare), style, chicks);
}

}  // namespace

void DrawMatingPicture(QPainter& p, const QRectF& rect, const MatingPicture& picture, const DiagramStyle& style) {
    p.fillRect(rect, style.ground);
    const double margin = std::min(rect.width(), rect.height()) * 0.03;
    const QRectF inner = rect.adjusted(margin, margin, -margin, -margin);
    const Pairing& pairing = picture.steps[0];
    switch (picture.shown) {
        case Steps::One:
            // Chicks with two lines of codes take more of the height than the parents.
            if (MostLines(ComputedChicks(pairing.cock, pairing.hen, picture.list)) > 1)
                DrawMating(p, inner, style, pairing, picture.list, 0.39, 0.09, 0.52);
            else
                DrawMating(p, inner, style, pairing, picture.list, 0.42, 0.13, 0.45);
            return;
        case Steps::Linked:
            DrawLinkedSteps(p, inner, picture, style);
            return;
        case Steps::Apart:
            DrawMatingsApart(p, inner, picture, style);
            return;
    }
}

QList<QPair<QString, Painter>> MatingPainters(std::string_view window, const DiagramStyle& style) {
    QList<QPair<QString, Painter>> painters;
    for (const MatingPicture& picture : kMatingPictures)
        if (picture.path.starts_with(window) && picture.path.substr(window.size()).starts_with('/'))
            painters.append({QString::fromUtf8(picture.path), [&picture, style](QPainter& p, const PictureJob& job) {
                                 DrawMatingPicture(p, Whole(job), picture, style);
                             }});
    return painters;
}

}  // namespace assets
