#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "console/input/input_lines.hpp"

namespace terravox {

/// Reads lines from a terminal without holding up the game.
class TerminalInput {
 public:
  explicit TerminalInput(int descriptor) : descriptor_(descriptor) {}

  /// Nothing when the deadline or a signal comes first.
  std::optional<InputLine> read_line_until(std::chrono::steady_clock::time_point deadline);

  bool has_ended() const { return has_ended_; }
  /// Why the input ended early, if it did.
  const std::optional<std::string>& failure() const { return failure_; }

 private:
  std::optional<InputLine> take_line();

  int descriptor_;
  std::string unread_;
  LineSplitter splitter_;
  bool has_ended_ = false;
  std::optional<std::string> failure_;
};

}  // namespace terravox
