#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

namespace terravox {

/// The longest line that the console takes: room for a form field that holds a whole book, and far more than chat.
inline constexpr std::size_t max_input_line_bytes = 64 << 10;

/// A line of input. Of a line longer than the console takes, nothing is kept.
struct InputLine {
  std::string text;
  bool is_too_long = false;
};

/// Cuts input into lines as it comes, never holding more than the longest line.
class LineSplitter {
 public:
  /// The line that this byte ends.
  std::optional<InputLine> take(char byte);
  /// What is left once the input ends, as its last line.
  std::optional<InputLine> finish();

 private:
  std::string line_;
  bool is_too_long_ = false;
};

/// The next line of a script. Nothing at its end, or once a signal asks to stop. A read error throws
/// `std::system_error`.
std::optional<InputLine> read_script_line(std::istream& script, LineSplitter& splitter);

}  // namespace terravox
