#pragma once
// The look of right-to-left drop-down menus.

#include <QStyle>

namespace forms {

// Qt's styles set the items of a right-to-left drop-down menu against its left edge; Arabic menus read
// from the right. The style for menus of that direction, shared by every window; nullptr for
// left-to-right menus, which keep the application's style.
QStyle* MenuStyle(Qt::LayoutDirection direction);

}  // namespace forms
