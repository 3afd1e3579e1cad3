#include "picture_set.h"
namespace assets {
void RegisterForm13Pictures(PainterRegistry&) {}
}
