#include "picture_set.h"
namespace assets {
void RegisterForm2Pictures(PainterRegistry&) {}
}
