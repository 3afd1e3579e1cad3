// The help pages' pictures of the program's windows.

#include "shots.h"

namespace shots {

void AddHelpShots(QList<Shot>& /*shots*/) {}

}  // namespace shots
