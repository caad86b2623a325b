/*
 * Cuts a script into lines byte by byte. `read_script_line` feeds a `LineSplitter` that its caller
 * keeps, and returns as soon as a line is complete.
 */
#include "console/input/input_lines.hpp"

#include <istream>

#include "console/input/stop_signal.hpp"

namespace terravox {
namespace {

/// A script of endless bytes is read fast, so the stop signal is looked at every so many.
constexpr std::size_t bytes_between_signal_checks = 4096;

}  // namespace

std::optional<InputLine> LineSplitter::take(char byte) {
  if (byte == '\n') {
    InputLine line{std::move(line_), is_too_long_};
    *this = {};
    return line;
  }
  if (is_too_long_) return std::nullopt;
  if (line_.size() < max_input_line_bytes) {
    line_ += byte;
  } else {
    // A line of exactly 65536 bytes is kept. One byte more drops the text, and the rest is passed
    // over until the line break, which also clears the flag.
    line_ = {};
    is_too_long_ = true;
  }
  return std::nullopt;
}

std::optional<InputLine> LineSplitter::finish() {
  // Input that ends with a line break gives no extra empty line.
  if (line_.empty() && !is_too_long_) return std::nullopt;
  return take('\n');
}

std::optional<InputLine> read_script_line(std::istream& script, LineSplitter& splitter) {
  // Read from the buffer directly, since the reading functions of `std::istream` would swallow an
  // exception and only set a flag.
  std::streambuf& input = *script.rdbuf();
  for (std::size_t count = 1;; ++count) {
    if (count % bytes_between_signal_checks == 0 && stop_was_signalled()) return std::nullopt;

    const std::streambuf::int_type next = input.sbumpc();
    if (next == std::streambuf::traits_type::eof()) return splitter.finish();
    if (std::optional<InputLine> line = splitter.take(std::streambuf::traits_type::to_char_type(next))) return line;
  }
}

}  // namespace terravox
