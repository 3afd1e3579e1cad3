/*
 * Paints buttons, icons, sex signs, stars, frames and ribbons straight onto the caller's QPainter,
 * and makes the gold text styles that go with them. Sizes are mostly fractions of the rectangle
 * passed in, with lower limits on many pen widths so that small pictures keep visible lines.
 * Shapes are laid back to front, so the order of the draw calls decides what covers what. Painter
 * state is saved and restored around the changes, which lets one piece call another. The document,
 * page, notepad and strand icons, like the star, use whatever antialiasing the caller has set; the
 * other painted pieces switch it on.
 */
#include "kit/decor.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QtMath>

#include "kit/lettering.h"
#include "kit/paint_util.h"

namespace assets {

void DrawButtonFace(QPainter& painter, const QRectF& rect, const QColor& base, double radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The stops at 0.48 and 0.52 lie close together on purpose: the quick change from lighter to
    // plain base across the middle reads as the edge of a reflection. Spreading them apart would
    // leave an ordinary soft gradient.
    const QLinearGradient face =
        Linear(rect.topLeft(), rect.bottomLeft(),
               {{0, Shade(base, 1.35)}, {0.48, Shade(base, 1.05)}, {0.52, base}, {1, Shade(base, 0.68)}});
    painter.setPen(QPen(Shade(base, 0.45), std::max(1.0, rect.height() / 28)));
    painter.setBrush(face);
    // The half-unit inset puts the outer edge of a pen one unit wide exactly on rect's border. The
    // pen is that thin up to a height of 28; at 56 it is 2 wide.
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    // Gloss on the upper half and a light inner rim.
    const QRectF gloss =
        rect.adjusted(rect.height() * 0.1, rect.height() * 0.07, -rect.height() * 0.1, -rect.height() * 0.5);
    // The side margins come from the height, not the width, so long and short buttons get the same
    // border around the gloss. A face 40 high has it 4 in from each side, from 2.8 down to 20.
    const QLinearGradient shine =
        Linear(gloss.topLeft(), gloss.bottomLeft(), {{0, QColor(255, 255, 255, 110)}, {1, QColor(255, 255, 255, 12)}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawRoundedRect(gloss, radius * 0.7, radius * 0.7);
    painter.setPen(QPen(WithAlpha(Shade(base, 1.6), 90), std::max(1.0, rect.height() / 40)));
    painter.setBrush(Qt::NoBrush);
    // The rim has to clear the dark outline, hence the floor of 1.5 for small faces; from a height
    // of 27 upwards the height decides, giving 2 at 36.
    const double inset = std::max(1.5, rect.height() / 18);
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius * 0.8, radius * 0.8);
    painter.restore();
}

void DrawDocumentIcon(QPainter& painter, const QRectF& r) {
    painter.save();
    const double w = r.width() * 0.72, h = r.height() * 0.9;
    const QRectF sheet(r.center().x() - w / 2, r.center().y() - h / 2, w, h);
    // The fold is measured from the width and used both across and down, so the cut runs at 45
    // degrees whatever the shape of the sheet.
    const double fold = w * 0.32;
    QPainterPath page;
    page.moveTo(sheet.topLeft());
    page.lineTo(sheet.right() - fold, sheet.top());
    page.lineTo(sheet.right(), sheet.top() + fold);
    page.lineTo(sheet.bottomRight());
    page.lineTo(sheet.bottomLeft());
    page.closeSubpath();
    const QLinearGradient paper =
        Linear(sheet.topLeft(), sheet.bottomRight(), {{0, QColor(255, 255, 255)}, {1, QColor(214, 218, 228)}});
    painter.setPen(QPen(QColor(70, 70, 90), std::max(1.0, w / 16)));
    painter.setBrush(paper);
    painter.drawPath(page);
    // This path stays open: filling closes it by itself, and the missing side is the diagonal that
    // the page's outline has already stroked. Closing it would draw that edge twice.
    QPainterPath corner;
    corner.moveTo(sheet.right() - fold, sheet.top());
    corner.lineTo(sheet.right() - fold, sheet.top() + fold);
    corner.lineTo(sheet.right(), sheet.top() + fold);
    painter.setBrush(QColor(190, 196, 210));
    painter.drawPath(corner);
    painter.setPen(QPen(QColor(60, 90, 160), std::max(1.0, h / 22), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        // The rows fall at 0.42, 0.56, 0.70 and 0.84 of the height. In a square icon the fold ends
        // at about 0.26, so the first row passes below it.
        const double y = sheet.top() + h * (0.42 + 0.14 * i);
        painter.drawLine(QPointF(sheet.left() + w * 0.18, y), QPointF(sheet.right() - w * 0.18, y));
    }
    painter.restore();
}

void DrawPageIcon(QPainter& painter, const QRectF& r) {
    painter.save();
    const double w = r.width() * 0.95, h = r.height() * 0.72;
    const QRectF book(r.center().x() - w / 2, r.center().y() - h / 2, w, h);
    const double mid = book.center().x();
    painter.setPen(QPen(QColor(60, 40, 30), std::max(1.0, w / 24)));
    // side is -1 for the left leaf and 1 for the right. Every horizontal offset from mid is
    // multiplied by it, so one set of numbers gives two mirrored leaves that meet at the spine.
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath leaf;
        leaf.moveTo(mid, book.top() + h * 0.1);
        leaf.cubicTo(mid + side * w * 0.2, book.top() - h * 0.05, mid + side * w * 0.38, book.top(), mid + side * w / 2,
                     book.top() + h * 0.05);
        leaf.lineTo(mid + side * w / 2, book.bottom() - h * 0.05);
        leaf.cubicTo(mid + side * w * 0.38, book.bottom() - h * 0.1, mid + side * w * 0.2, book.bottom() - h * 0.15,
                     mid, book.bottom());
        leaf.closeSubpath();
        // Both ends share the same y, so the colour changes only sideways, from the shaded spine
        // to the bright outer edge; the value of that y has no effect.
        const QLinearGradient paper = Linear(QPointF(mid, 0), QPointF(mid + side * w / 2, 0),
                                             {{0, QColor(220, 212, 190)}, {1, QColor(255, 252, 240)}});
        painter.setBrush(paper);
        painter.drawPath(leaf);
    }
    painter.setPen(QPen(QColor(120, 90, 60), std::max(1.0, h / 26), Qt::SolidLine, Qt::RoundCap));
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 3; ++i) {
            // The outer end of each line is 0.03 of the height above the inner one, which makes
            // the writing follow the lift of the leaf.
            const double y = book.top() + h * (0.32 + 0.18 * i);
            painter.drawLine(QPointF(mid + side * w * 0.1, y), QPointF(mid + side * w * 0.4, y - h * 0.03));
        }
    painter.restore();
}

void DrawNotepadIcon(QPainter& painter, const QRectF& r) {
    painter.save();
    const double w = r.width() * 0.66, h = r.height() * 0.88;
    // The pad sits left of the middle, from 0.08 to 0.74 of the width, to leave room for the
    // pencil. Its top is lowered by 0.06 of h, exactly as far as the rings stand up above it.
    const QRectF pad(r.left() + r.width() * 0.08, r.center().y() - h / 2 + h * 0.06, w, h * 0.94);
    painter.setPen(QPen(QColor(90, 70, 30), std::max(1.0, w / 18)));
    painter.setBrush(QColor(255, 240, 150));
    painter.drawRect(pad);
    painter.setBrush(QColor(70, 110, 180));
    painter.drawRect(QRectF(pad.left(), pad.top(), w, h * 0.16));
    painter.setPen(QPen(QColor(200, 200, 210), std::max(1.0, w / 14), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        const double x = pad.left() + w * (0.18 + 0.22 * i);
        painter.drawLine(QPointF(x, pad.top() - h * 0.06), QPointF(x, pad.top() + h * 0.08));
    }
    painter.setPen(QPen(QColor(150, 120, 90), std::max(1.0, h / 26)));
    for (int i = 0; i < 4; ++i) {
        const double y = pad.top() + h * (0.34 + 0.15 * i);
        painter.drawLine(QPointF(pad.left() + w * 0.12, y), QPointF(pad.right() - w * 0.12, y));
    }
    // A pencil across the corner.
    painter.translate(pad.right(), pad.bottom() - h * 0.1);
    painter.rotate(-55);
    const double L = h * 0.85, T = w * 0.2;
    painter.setPen(QPen(QColor(60, 40, 20), std::max(0.8, T / 6)));
    painter.setBrush(QColor(240, 170, 40));
    painter.drawRect(QRectF(0, -T / 2, L * 0.8, T));
    QPainterPath tip;
    tip.moveTo(0, -T / 2);
    tip.lineTo(-L * 0.2, 0);
    tip.lineTo(0, T / 2);
    tip.closeSubpath();
    painter.setBrush(QColor(240, 210, 170));
    painter.drawPath(tip);
    painter.restore();
}

void DrawStrandIcon(QPainter& painter, const QRectF& r) {
    painter.save();
    const double w = r.width() * 0.9, h = r.height() * 0.8;
    const QPointF o(r.center().x() - w / 2, r.center().y());
    constexpr int kSteps = 60;
    QPainterPath a, b;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = double(i) / kSteps;
        // The strands are one sine wave and its mirror image over one and a half periods. They
        // meet at t = 0, 1/3, 2/3 and 1 and are furthest apart, by the full h, at 1/6, 1/2 and
        // 5/6.
        const QPointF pa(o.x() + w * t, o.y() + h / 2 * std::sin(t * 2 * M_PI * 1.5));
        const QPointF pb(o.x() + w * t, o.y() - h / 2 * std::sin(t * 2 * M_PI * 1.5));
        if (i == 0) {
            a.moveTo(pa);
            b.moveTo(pb);
        } else {
            a.lineTo(pa);
            b.lineTo(pb);
        }
    }
    const double pen = std::max(1.2, h / 7);
    // Rungs between the two strands.
    for (int i = 1; i < 12; ++i) {
        const double t = i / 12.0;
        // This must stay the same wave as the strands above, or the rungs would miss them. Rungs 4
        // and 8 fall on crossings and shrink to almost nothing; the strands drawn afterwards cover
        // them, as they cover the ends of the others.
        const double y = h / 2 * std::sin(t * 2 * M_PI * 1.5);
        painter.setPen(
            QPen(i % 2 ? QColor(120, 220, 255) : QColor(255, 220, 90), pen * 0.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(o.x() + w * t, o.y() + y), QPointF(o.x() + w * t, o.y() - y));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255), pen, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(a);
    painter.setPen(QPen(QColor(120, 230, 140), pen, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(b);
    painter.restore();
}

// width is in painter units and does not follow r, so a caller that scales the sign must scale
// width too. The sign fits a square on the shorter side of r, set against its left and bottom
// edges.
void DrawMaleSign(QPainter& painter, const QRectF& r, const QColor& circle, const QColor& arrow, double width) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double s = std::min(r.width(), r.height());
    const QPointF c(r.left() + s * 0.42, r.top() + r.height() - s * 0.42);
    const double radius = s * 0.27;
    // A unit vector up and to the right, since y grows downwards. Being of length 1, it can be
    // multiplied directly by the distances below.
    const QPointF dir(M_SQRT1_2, -M_SQRT1_2);
    const QPointF start = c + dir * radius, end = c + dir * (s * 0.62);
    painter.setPen(QPen(arrow, width, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    // The shaft stops one line width short of the end; otherwise its round cap would show around
    // the narrow tip of the head.
    painter.drawLine(start, end - dir * width);
    QPainterPath head;
    // The unit vector at right angles to dir; adding and subtracting it gives the two back corners
    // of the head, 0.12 of s to either side.
    const QPointF n(-dir.y(), dir.x());
    head.moveTo(end + dir * width * 0.3);
    head.lineTo(end - dir * s * 0.2 + n * s * 0.12);
    head.lineTo(end - dir * s * 0.2 - n * s * 0.12);
    head.closeSubpath();
    painter.setPen(QPen(arrow, width * 0.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(arrow);
    painter.drawPath(head);
    // The circle comes last so that its ring covers the start of the shaft, which begins on the
    // middle of the ring's line.
    painter.setPen(QPen(circle, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(c, radius, radius);
    painter.restore();
}

void DrawFemaleSign(QPainter& painter, const QRectF& r, const QColor& circle, const QColor& cross, double width) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double s = std::min(r.width(), r.height());
    // The sign is centred in r both ways. In its square the circle's line spans 0.08 to 0.58 of s
    // and the stem ends at 0.97, before the pen's thickness is added.
    const QPointF c(r.center().x(), r.top() + (r.height() - s) / 2 + s * 0.33);
    const double radius = s * 0.25;
    painter.setPen(QPen(cross, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(c + QPointF(0, radius), c + QPointF(0, s * 0.64));
    painter.drawLine(c + QPointF(-s * 0.15, s * 0.5), c + QPointF(s * 0.15, s * 0.5));
    painter.setPen(QPen(circle, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(c, radius, radius);
    painter.restore();
}

void DrawSexSignsIcon(QPainter& painter, const QRectF& r) {
    const double s = std::min(r.width(), r.height());
    // Both boxes are 0.7 of s wide, so the signs take 0.7 of s as their own size. They share a
    // strip 0.2 of s wide around the middle, which brings the two signs close together.
    const QRectF left(r.center().x() - s * 0.62, r.center().y() - s / 2, s * 0.7, s);
    const QRectF right(r.center().x() - s * 0.12, r.center().y() - s / 2, s * 0.7, s);
    DrawFemaleSign(painter, left, QColor(255, 120, 150), QColor(255, 120, 150), s * 0.11);
    DrawMaleSign(painter, right, QColor(110, 200, 255), QColor(110, 200, 255), s * 0.11);
}

void DrawStar(QPainter& painter, QPointF c, double radius, const QColor& color) {
    QPainterPath star;
    for (int i = 0; i < 16; ++i) {
        // Sixteen corners 22.5 degrees apart, starting straight up. Even ones lie at the full
        // radius and odd ones at 0.45 of it, which gives eight points.
        const double angle = M_PI * i / 8 - M_PI / 2;
        const double r = i % 2 ? radius * 0.45 : radius;
        const QPointF p = c + QPointF(std::cos(angle) * r, std::sin(angle) * r);
        if (i == 0)
            star.moveTo(p);
        else
            star.lineTo(p);
    }
    star.closeSubpath();
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(star);
    painter.restore();
}

void DrawOrnamentFrame(QPainter& painter, const QRectF& rect, const QColor& color, double width) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, width));
    painter.drawRect(rect);
    const double gap = width * 3;
    painter.setPen(QPen(color, width * 0.5));
    painter.drawRect(rect.adjusted(gap, gap, -gap, -gap));
    for (QPointF corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()}) {
        // Moves each star half a gap towards the middle, so it sits between the two rules. With a
        // width of 2 the gap is 6, the star's radius 8.4, and its points reach 5.4 outside rect:
        // the caller needs that much margin.
        const QPointF inward((corner.x() < rect.center().x() ? 1 : -1) * gap / 2,
                             (corner.y() < rect.center().y() ? 1 : -1) * gap / 2);
        DrawStar(painter, corner + inward, gap * 1.4, color);
    }
    painter.restore();
}

QBrush GoldBrush(const QRectF& rect) {
    // The second light stop at 0.8, between two darker ones, gives the metallic gleam. The
    // gradient is fixed to rect's top and bottom, so pass the band where the letters will really
    // stand, or they show only part of it.
    const QLinearGradient gold = Linear(rect.topLeft(), rect.bottomLeft(),
                                        {{0, Hex("#fff3b0")},
                                         {0.35, Hex("#f2c54b")},
                                         {0.6, Hex("#c98f1c")},
                                         {0.8, Hex("#f0c24a")},
                                         {1, Hex("#a86d10")}});
    return gold;
}

TextStyle GoldLettering(const QRectF& band, const QColor& rim, double rimWidth, int shadowAlpha, double offset) {
    return {.fill = GoldBrush(band),
            .outline = rim,
            .outlineWidth = rimWidth,
            .shadow = QColor(0, 0, 0, shadowAlpha),
            .shadowOffset = QPointF(offset, offset)};
}

// Rim and shadow are fixed sizes that do not grow with band.
TextStyle NameLettering(const QRectF& band) { return GoldLettering(band, QColor(50, 25, 0, 220), 1.5, 170, 3); }

void DrawRibbon(QPainter& painter, const QRectF& r, const QColor& base) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double tail = r.height() * 0.7, drop = r.height() * 0.22;
    // The folded ends behind the band.
    for (int side = -1; side <= 1; side += 2) {
        const double x = side < 0 ? r.left() : r.right();
        QPainterPath end;
        // For a ribbon 100 high each end starts 70 inside rect, reaches 24.5 beyond it and hangs
        // 22 lower. The band begins 42 inside, so it hides the inner 28 of each end.
        end.moveTo(x - side * tail, r.top() + drop);
        end.lineTo(x + side * tail * 0.35, r.top() + drop);
        end.lineTo(x + side * tail * 0.05, r.center().y() + drop);
        end.lineTo(x + side * tail * 0.35, r.bottom() + drop);
        end.lineTo(x - side * tail, r.bottom() + drop);
        end.closeSubpath();
        painter.setPen(QPen(Shade(base, 0.4), 1));
        painter.setBrush(Shade(base, 0.62));
        painter.drawPath(end);
    }
    const QRectF band = r.adjusted(tail * 0.6, 0, -tail * 0.6, 0);
    QPainterPath shape;
    shape.moveTo(band.topLeft());
    // A quadratic curve rises half as far as its control point, here 0.3 of drop. The lower edge
    // bends up by the same amount, so the band keeps its height along its length.
    shape.quadTo(QPointF(band.center().x(), band.top() - drop * 0.6), band.topRight());
    shape.lineTo(band.bottomRight());
    shape.quadTo(QPointF(band.center().x(), band.bottom() - drop * 0.6), band.bottomLeft());
    shape.closeSubpath();
    const QLinearGradient fill =
        Linear(band.topLeft(), band.bottomLeft(), {{0, Shade(base, 1.3)}, {0.5, base}, {1, Shade(base, 0.7)}});
    painter.setPen(QPen(Hex("#f2c54b"), std::max(1.0, r.height() / 30)));
    painter.setBrush(fill);
    painter.drawPath(shape);
    painter.restore();
}

void DrawLetteredRibbon(QPainter& painter, const QRectF& rect, const QString& words, double pixelSize, double inset) {
    DrawRibbon(painter, rect, Hex("#a0161a"));
    // The band starts 0.42 of the height in from each end, so an inset of at least that keeps long
    // words off the folded ends. Words wider than the remaining box are shrunk to fit.
    DrawTextLine(painter, words, ArabicFont(pixelSize, true), rect.adjusted(inset, 4, -inset, -4), Qt::AlignCenter,
                 {.fill = GoldBrush(rect.adjusted(0, 10, 0, -10)), .shadow = QColor(0, 0, 0, 150)});
}

}  // namespace assets
