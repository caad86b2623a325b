#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace terravox {

/// Where answers and chat go. Colour codes become colours at a terminal and are dropped elsewhere, and no control
/// character gets through, so nothing that a player wrote can steer the terminal or forge a line.
class Screen {
 public:
  Screen(std::ostream& out, bool is_terminal) : out_(&out), is_terminal_(is_terminal) {}

  /// One line; a line break inside it is shown as "\n".
  void print(std::string_view line);

  template <typename First, typename... Rest>
  void print(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    print(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
  }

  void show_prompt();
  void hide_prompt();
  /// The player's own Enter has moved the cursor off it.
  void prompt_was_answered() { is_prompt_shown_ = false; }
  void flush();

 private:
  std::ostream* out_;
  bool is_terminal_;
  bool is_prompt_shown_ = false;
};

}  // namespace terravox
