#include "windows/menu_style.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <algorithm>

namespace forms {

namespace {

// Qt's styles set the items of a right-to-left drop-down menu against its left edge; Arabic menus read
// from the right, so the items' captions are drawn against the right, after the check column.
class RightToLeftMenuStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuItem || !item || option->direction != Qt::RightToLeft ||
            item->menuItemType != QStyleOptionMenuItem::Normal) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionMenuItem blank(*item);
        blank.text.clear();
        QProxyStyle::drawControl(element, &blank, painter, widget);
        const int checkColumn = std::max(item->maxIconWidth, 20) + 6;
        const QRect textRect = item->rect.adjusted(8, 0, -checkColumn, 0);
        const bool selected = item->state & State_Selected;
        painter->save();
        painter->setPen(item->palette.color(item->state & State_Enabled ? QPalette::Active : QPalette::Disabled,
                                            selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(item->font);
        painter->drawText(
            textRect, Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine,
            item->text);
        painter->restore();
    }
};

}  // namespace

QStyle* MenuStyle(Qt::LayoutDirection direction) {
    if (direction != Qt::RightToLeft) return nullptr;
    static QPointer<RightToLeftMenuStyle> style;
    if (!style) {
        style = new RightToLeftMenuStyle;
        style->setParent(qApp);
    }
    return style;
}

}  // namespace forms
