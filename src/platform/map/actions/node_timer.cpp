/*
 * Looks the timer up by position at every call and keeps no timer state of its own; a reference
 * without a platform does nothing and reads as unarmed.
 */
#include "platform/map/actions/node_timer.hpp"

#include "platform/map/actions/timer_queue.hpp"
#include "platform/map/map.hpp"

namespace terravox {

NodeTimer::operator bool() const {
  return platform_ && platform_->map.find_block(BlockPos::of(pos_));
}

void NodeTimer::timer_restore(double timeout, double elapsed) const {
  if (platform_) platform_->map.timers().arm(pos_, timeout, elapsed);
}

void NodeTimer::timer_disarm() const {
  if (platform_) platform_->map.timers().disarm(pos_);
}

bool NodeTimer::timer_is_armed() const {
  return platform_ && platform_->map.timers().find(pos_);
}

double NodeTimer::timer_timeout() const {
  // The armed check rules out both a null platform and a missing timer before either is
  // dereferenced.
  return timer_is_armed() ? platform_->map.timers().find(pos_)->timeout : 0;
}

double NodeTimer::timer_elapsed() const {
  if (!timer_is_armed()) return 0;

  const TimerQueue& timers = platform_->map.timers();
  return timers.elapsed(*timers.find(pos_));
}

}  // namespace terravox
