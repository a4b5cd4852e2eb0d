#pragma once
// What the logic needs from its surroundings, handed to every working class:
// the dialogs seam, the clock and the random generator.

#include "platform/dialogs/Clock.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/RandomSource.h"

namespace vako {

struct Services {
    Dialogs& dialogs;
    Clock& clock;
    RandomSource& random;
};

} // namespace vako
