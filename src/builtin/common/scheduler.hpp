#pragma once

#include <functional>

#include "platform/platform.hpp"

namespace terravox {

/// Delayed calls. The game has one, and so has each client. Jobs cannot be cancelled and are not saved.
class Scheduler {
 public:
  explicit Scheduler(ModRoster& mods);

  /// Runs the job once, on a step at least that many seconds from now, as the mod that is running now.
  /// The job should capture handles and values, never a reference to something that can go.
  void run_after(double seconds, std::function<void()> job);

  /// Jobs that are due together run from the end of the list to its front.
  void step(double seconds);
};

}  // namespace terravox
