#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace terravox {

/// Reads lines from standard input without holding up the game.
class TerminalInput {
 public:
  /// Nothing when the deadline or a signal comes first.
  std::optional<std::string> read_line_until(std::chrono::steady_clock::time_point deadline);

  bool has_ended() const { return has_ended_; }

 private:
  std::optional<std::string> take_line();

  std::string typed_;
  bool has_ended_ = false;
};

}  // namespace terravox
