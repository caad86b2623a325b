/*
 * Collects bytes from standard input in `typed_` and hands them out a line at a time, polling and
 * reading at most once a call and only when no whole line is waiting.
 */
#include "console/terminal_input.hpp"

#include <algorithm>
#include <array>
#include <cerrno>

#include <poll.h>
#include <unistd.h>

namespace terravox {

std::optional<std::string> TerminalInput::read_line_until(std::chrono::steady_clock::time_point deadline) {
  if (std::optional<std::string> line = take_line()) return line;

  // Rounding up keeps a last fraction of a millisecond from becoming a wait of zero. A negative
  // timeout would make `poll` wait forever, hence the lower bound below.
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
  if (poll(&input, 1, std::max(0, static_cast<int>(wait.count()))) <= 0) return std::nullopt;

  std::array<char, 4096> buffer;
  const ssize_t size = read(STDIN_FILENO, buffer.data(), buffer.size());
  if (size > 0) typed_.append(buffer.data(), size);
  // A read of zero bytes is the end of input, while one broken off by a signal may be tried again.
  has_ended_ = size == 0 || (size < 0 && errno != EINTR);
  return take_line();
}

std::optional<std::string> TerminalInput::take_line() {
  const std::size_t end = typed_.find('\n');
  if (end == std::string::npos) return std::nullopt;

  std::string line = typed_.substr(0, end);
  typed_.erase(0, end + 1);
  return line;
}

}  // namespace terravox
