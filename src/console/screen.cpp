/*
 * Writes answers one line at a time and keeps the prompt out of their way. At a terminal,
 * `with_terminal_colors` turns the game's colour codes into escape sequences; elsewhere they are
 * stripped. `without_controls` cleans the text in both cases, and `is_prompt_shown_` tells whether
 * a prompt has to be erased before the next line.
 */
#include "console/screen.hpp"

#include <charconv>
#include <optional>
#include <ostream>
#include <utility>

#include "support/text/color.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

constexpr std::string_view color_code_start = "\x1b{";
constexpr std::string_view plain_color = "\x1b[0m";
// Back to the first column, then erase to the end of the line.
constexpr std::string_view erase_line = "\r\x1b[K";
constexpr unsigned white = 0xffffff;

constexpr std::pair<std::string_view, unsigned> named_colors[] = {
    {"black", 0x000000},
    {"blue", 0x0000ff},
    {"cyan", 0x00ffff},
    {"darkgreen", 0x006400},
    {"darkgrey", 0xa9a9a9},
    {"gold", 0xffd700},
    {"green", 0x008000},
    {"grey", 0x808080},
    {"hotpink", 0xff69b4},
    {"lightgreen", 0x90ee90},
    {"lightslategrey", 0x778899},
    {"lime", 0x00ff00},
    {"limegreen", 0x32cd32},
    {"mediumvioletred", 0xc71585},
    {"orange", 0xffa500},
    {"orangered", 0xff4500},
    {"red", 0xff0000},
    {"saddlebrown", 0x8b4513},
    {"yellow", 0xffff00},
};

/// White for a colour that is not known.
unsigned parse_color(std::string_view color) {
  // Names must match exactly, so "Red" is unknown and gives white.
  for (const auto& [name, rgb] : named_colors) {
    if (color == name) return rgb;
  }

  constexpr std::size_t hex_length = std::string_view("#rrggbb").size();
  unsigned rgb = white;
  // Only the first six digits count, so an alpha value after them is ignored. Without a leading
  // hex digit nothing is stored and white remains, as it does for the short form "#f80".
  if (color.size() >= hex_length && color[0] == '#') std::from_chars(&color[1], color.data() + hex_length, rgb, 16);
  return rgb;
}

/// White is the game's plain text, so it takes the terminal's own colour.
std::string terminal_color(std::string_view color) {
  const unsigned rgb = parse_color(color);
  if (rgb == white) return std::string(plain_color);
  // Splits the number into red, green and blue: 0xffa500 gives 255, 165 and 0.
  return fmt::format("\x1b[38;2;{};{};{}m", rgb >> 16, rgb >> 8 & 0xff, rgb & 0xff);
}

std::string without_controls(std::string_view text) {
  std::string shown;
  while (!text.empty()) {
    const std::size_t control_length = control_character_size(text);
    if (control_length == 0) {
      shown += text[0];
    } else {
      // A line break becomes a backslash and an "n"; any other control character becomes one
      // space, however many bytes it has.
      shown += text[0] == '\n' ? "\\n" : " ";
    }
    // Moves on by at least one byte, or ordinary text would loop for ever.
    text.remove_prefix(std::max<std::size_t>(control_length, 1));
  }
  return shown;
}

std::string with_terminal_colors(std::string_view text) {
  std::string shown;
  while (true) {
    const std::size_t start = text.find(color_code_start);
    const std::size_t end = text.find('}', start);
    // Without a complete code the rest is plain text. The reset at the end keeps a colour from
    // running into the next line.
    if (end == std::string_view::npos) return shown.append(without_controls(text)).append(plain_color);

    const std::size_t color_start = start + color_code_start.size();
    // The text is cleaned piece by piece, because cleaning the finished line would also remove the
    // escape sequences just added.
    shown += without_controls(text.substr(0, start));
    shown += terminal_color(text.substr(color_start, end - color_start));
    text.remove_prefix(end + 1);
  }
}

}  // namespace

// Elsewhere than at a terminal, colour codes are stripped before control characters, since a code
// is recognised by the control character that starts it.
void Screen::print(std::string_view line) {
  hide_prompt();
  *out_ << (is_terminal_ ? with_terminal_colors(line) : without_controls(strip_color_codes(line))) << '\n';
}

void Screen::show_prompt() {
  // Does nothing while a prompt is showing, so the game loop may call it on each round. The flush
  // is needed because no line break follows.
  if (!std::exchange(is_prompt_shown_, true)) *out_ << "> " << std::flush;
}

void Screen::hide_prompt() {
  if (std::exchange(is_prompt_shown_, false)) *out_ << erase_line;
}

void Screen::flush() {
  out_->flush();
}

}  // namespace terravox
