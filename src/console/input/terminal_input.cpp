/*
 * Waits for typed input up to a deadline and hands it out one line at a time. Bytes go from the
 * descriptor to `unread_` and from there through `splitter_`, which holds an unfinished line
 * between calls.
 */
#include "console/input/terminal_input.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include <poll.h>
#include <unistd.h>

namespace terravox {

std::optional<InputLine> TerminalInput::read_line_until(std::chrono::steady_clock::time_point deadline) {
  // One read can bring several lines, so those left over are given out before waiting again.
  if (std::optional<InputLine> line = take_line()) return line;
  if (has_ended_) return splitter_.finish();

  // Rounded up, so that 2.3 ms wait 3 ms and the step is not reported as due too early. A deadline
  // that has passed gives 0, since a negative time would make `poll` wait without limit.
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  pollfd input{.fd = descriptor_, .events = POLLIN};
  if (poll(&input, 1, std::max(0, static_cast<int>(wait.count()))) <= 0) return std::nullopt;

  // A terminal hands over a line at its end, or what is typed of one at Ctrl-D, which ends the input.
  std::array<char, 4096> buffer;
  const ssize_t size = read(descriptor_, buffer.data(), buffer.size());
  if (size > 0) unread_.append(buffer.data(), size);
  if (size < 0 && errno != EINTR) failure_ = std::system_category().message(errno);
  has_ended_ = size == 0 || failure_ || (size > 0 && unread_.back() != '\n');

  if (std::optional<InputLine> line = take_line()) return line;
  return has_ended_ ? splitter_.finish() : std::nullopt;
}

std::optional<InputLine> TerminalInput::take_line() {
  for (std::size_t index = 0; index < unread_.size(); ++index) {
    if (std::optional<InputLine> line = splitter_.take(unread_[index])) {
      unread_.erase(0, index + 1);
      return line;
    }
  }
  // The splitter has taken every byte by now, so keeping them would feed them to it twice.
  unread_.clear();
  return std::nullopt;
}

}  // namespace terravox
