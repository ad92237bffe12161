#include "engine/runtime/ProcessSetup.h"

#include <malloc.h>

#include <csignal>

namespace Engine {

void SetUpProcess() {
    // A peer that hangs up, or a file that may not grow, is an error to handle and no reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // Every thread takes its memory from the one pool. The rasteriser's threads and those that make pictures as a
    // scene loads each kept a pool of their own otherwise, with what they had once freed in it: 15 MiB more in a fight.
    mallopt(M_ARENA_MAX, 1);
}

} // namespace Engine
