#pragma once
// A sheet of every variety portrait with its rows and wording, for checking them side by side.

#include <QImage>

namespace assets {

QImage ContactSheet();

}  // namespace assets
