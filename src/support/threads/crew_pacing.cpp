#include "support/threads/crew_pacing.hpp"

#include <algorithm>

namespace terravox {
namespace {

using namespace std::chrono_literals;

/// Below this a batch says little: it may have ended before a helper woke.
constexpr std::chrono::nanoseconds shortest_telling_batch = 250us;
constexpr int shortest_hold = 4;
/// Some seconds of batches that come several times a second, so that a machine grown calm again is soon used again.
constexpr int longest_hold = 256;

}  // namespace

void CrewPacing::shared(std::chrono::nanoseconds worked, std::chrono::nanoseconds passed) {
  if (passed <= shortest_telling_batch) return count_down();
  if (passed > worked) return slow_down();
  hold_batches_ = std::max(shortest_hold, hold_batches_ / 2);
  count_down();
}

void CrewPacing::slow_down() {
  helpers_ /= 2;
  batches_left_ = hold_batches_;
  hold_batches_ = std::min(longest_hold, hold_batches_ * 2);
}

void CrewPacing::count_down() {
  if (helpers_ == most_helpers_) return;
  if (--batches_left_ > 0) return;
  helpers_ = std::min(most_helpers_, helpers_ * 2 + 1);
  batches_left_ = hold_batches_;
}

}  // namespace terravox
