#include <cstdio>
#include <cstdlib>

#include "fuzz_input.h"

namespace fuzzing {
void Fail(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}
}  // namespace fuzzing
