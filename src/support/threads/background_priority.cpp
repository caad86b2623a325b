#include "support/threads/background_priority.hpp"

#include <sys/resource.h>
#include <unistd.h>

namespace terravox {
namespace {

/// Against the usual 0: a tenth of the share of a thread at 0 when both want the same core.
constexpr int background_niceness = 10;

}  // namespace

void take_background_priority() {
  // On Linux a thread's niceness is its own, named by its thread id. It is only a request: refused, it changes nothing.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), background_niceness);
}

}  // namespace terravox
