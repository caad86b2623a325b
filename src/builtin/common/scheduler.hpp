#pragma once

#include <deque>
#include <functional>
#include <limits>

#include "platform/server/mod_roster.hpp"

namespace terravox {

/// Delayed calls. The game has one, and so has each client. Jobs cannot be cancelled and are not saved.
class Scheduler {
 public:
  explicit Scheduler(ModRoster& mods) : mods_(mods) {}

  /// Runs the job once, on a step at least that many seconds from now, as the mod that is running now.
  /// The job should capture handles and values, never a reference to something that can go.
  void run_after(double seconds, std::function<void()> job);
  /// The same, and again that long after each run, for as long as the scheduler lives.
  void run_every(double seconds, std::function<void()> job);

  /// Jobs that are due together run from the end of the list to its front.
  void step(double seconds);

 private:
  struct DelayedCall {
    std::function<void()> job;
    double expiry;
    ModName origin_mod;
  };

  static constexpr double never = std::numeric_limits<double>::infinity();

  void run_and_remove(DelayedCall& call);

  /// What a step with nothing due reads comes first.
  double clock_ = 0;
  double next_expiry_ = never;
  ModRoster& mods_;
  /// A deque, so that a running job stays where it is while it queues others.
  std::deque<DelayedCall> jobs_;
};

}  // namespace terravox
