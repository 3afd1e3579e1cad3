#include "mating_diagram.h"

#include <QPainterPath>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

#include "decor.h"
#include "genes.h"
#include "lettering.h"
#include "paint_util.h"
#include "varieties.h"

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
    const double aspect = rect.width() / rect.height();
    DrawLovebird(p, plumage, rect, pose, QRectF(50 - 52 * aspect, -2, 104 * aspect, 104));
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
struct Words {
    QString code;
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
    for (const Words& words : cards) lines = std::max(lines, int(words.arabic.size()) + 1);
    WordsLayout layout;
    layout.lineHeight = wordsRect.height() / std::max(lines, 2);
    layout.latinPx = layout.lineHeight * 0.8;
    layout.arabicPx = layout.lineHeight * 0.92;
    for (const Words& words : cards) {
        const double latin = ShapeLine(words.code, LatinFont(100, true), Qt::LeftToRight).advance / 100;
        if (latin > 0) layout.latinPx = std::min(layout.latinPx, wordsRect.width() / latin);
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
    DrawTextLine(p, words.code, LatinFont(layout.latinPx, true), QRectF(box.left(), box.top(), box.width(), h),
                 Qt::AlignCenter, {.fill = codeColour}, Qt::LeftToRight);
    for (int i = 0; i < words.arabic.size(); ++i)
        DrawTextLine(p, words.arabic[i], ArabicFont(layout.arabicPx, true),
                     QRectF(box.left(), box.top() + h * (i + 1), box.width(), h), Qt::AlignCenter | Qt::AlignBaseline,
                     {.fill = wordColour});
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
    return {ParentCodes(row, side), BreakWording(wording, wordsRect.width(), wordsRect.height() * 0.45)};
}

Words ChickWords(const std::string& code) { return {QString::fromUtf8(code), NameLines(ChickName(code))}; }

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
    const double sign = photo.height() * 0.22;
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

void DrawChickCard(QPainter& p, const Card& card, const DiagramStyle& style, const std::string& code, int index,
                   const Words& words, const WordsLayout& layout) {
    DrawCardGround(p, card, style);
    const Plumage plumage = PlumageFor(DeriveGenes({code, "", "", ""}));
    DrawBirdPhoto(p, PhotoRect(card, style), plumage, StableHash(QString::fromUtf8(code)) + std::uint64_t(index) * 977,
                  index % 2 == 1);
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
void DrawParentsBand(QPainter& p, const QRectF& band, const DiagramStyle& style, const Pairing& pairing,
                     double widthPerHeight = 0.92) {
    const double cardHeight = band.height();
    const double cardWidth = std::min(cardHeight * widthPerHeight, band.width() * 0.36);
    const double gap = cardWidth * 0.42;
    const double left = band.center().x() - cardWidth - gap / 2;
    const Card hen{QRectF(left, band.top(), cardWidth, cardHeight), 0.66};
    const Card cock{QRectF(band.center().x() + gap / 2, band.top(), cardWidth, cardHeight), 0.66};
    const QList<Words> words = {ParentWords(pairing.cock, core::ParentSide::Cock, WordsRect(cock, style)),
                                ParentWords(pairing.hen, core::ParentSide::Hen, WordsRect(hen, style))};
    const WordsLayout layout = LayOutWords(words, WordsRect(cock, style));
    DrawParentCard(p, cock, style, pairing.cock, core::ParentSide::Cock, words[0], layout);
    DrawParentCard(p, hen, style, pairing.hen, core::ParentSide::Hen, words[1], layout);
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

void DrawChicksBand(QPainter& p, const QRectF& band, const DiagramStyle& style,
                    const std::vector<std::string>& chicks) {
    const int count = int(chicks.size());
    const double gap = band.width() * 0.02;
    const double cardWidth = std::min((band.width() - gap * (count - 1)) / count, band.height() * 0.78);
    const double total = cardWidth * count + gap * (count - 1);
    QList<Card> cards;
    QList<Words> words;
    // Right to left, in the grid's column order.
    for (int i = 0; i < count; ++i) {
        const double x = band.center().x() + total / 2 - (i + 1) * cardWidth - i * gap;
        cards.append(Card{QRectF(x, band.top(), cardWidth, band.height()), 0.56});
        words.append(ChickWords(chicks[i]));
    }
    if (cards.isEmpty()) return;
    const WordsLayout layout = LayOutWords(words, WordsRect(cards.front(), style));
    for (int i = 0; i < count; ++i) DrawChickCard(p, cards[i], style, chicks[i], i, words[i], layout);
}

// The chick that leads from the first step to the second: its code right of the arrow, its name left,
// and the picture's note, if any, under the code.
void DrawLinkLine(QPainter& p, const QRectF& band, const DiagramStyle& style, const std::string& code,
                  const std::array<std::string_view, 2>& note) {
    // Two lines at most, the name's parts shared between them.
    const QStringList parts = NameLines(ChickName(code));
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
    DrawTextLine(p, QString::fromUtf8(code), LatinFont(std::min(band.height() * 0.4, px * 1.1), true), codeBox,
                 Qt::AlignLeft | Qt::AlignVCenter, {.fill = style.codes}, Qt::LeftToRight);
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

}  // namespace

void DrawMatingPicture(QPainter& p, const QRectF& rect, const MatingPicture& picture, const DiagramStyle& style) {
    p.fillRect(rect, style.ground);
    const double margin = std::min(rect.width(), rect.height()) * 0.03;
    const QRectF inner = rect.adjusted(margin, margin, -margin, -margin);
    const Pairing& last = picture.steps[picture.stepCount - 1];
    const std::vector<std::string> chicks = ComputedChicks(last.cock, last.hen, picture.list);
    double y = inner.top();
    auto band = [&](double share) {
        const QRectF r(inner.left(), y, inner.width(), inner.height() * share);
        y += r.height();
        return r;
    };
    const double chickSpread = std::min(inner.width() * 0.7, inner.width() * 0.16 * double(chicks.size()));
    if (picture.stepCount == 2) {
        const Pairing& first = picture.steps[0];
        // A note under the link's code takes room from the two pairs and the chicks.
        const bool noted = !picture.linkNote[0].empty();
        const double parentsShare = noted ? 0.23 : 0.245, chicksShare = noted ? 0.3 : 0.315;
        DrawParentsBand(p, band(parentsShare), style, first, 1.45);
        const QRectF link = band(1.0 - 2 * parentsShare - 0.07 - chicksShare);
        DrawArrow(p, QPointF(link.center().x(), link.top() + 2), QPointF(link.center().x(), link.bottom() - 2),
                  std::max(2.0, link.height() * 0.08), style.arrows);
        const std::vector<std::string> firstChicks = ComputedChicks(first.cock, first.hen, ChickList::Kinds);
        if (!firstChicks.empty()) DrawLinkLine(p, link, style, firstChicks.front(), picture.linkNote);
        DrawParentsBand(p, band(parentsShare), style, last, 1.45);
        DrawArrowsBand(p, band(0.07), style, chickSpread);
        DrawChicksBand(p, band(chicksShare), style, chicks);
    } else {
        DrawParentsBand(p, band(0.42), style, last);
        DrawArrowsBand(p, band(0.13), style, chickSpread);
        DrawChicksBand(p, band(0.45), style, chicks);
    }
}

}  // namespace assets
