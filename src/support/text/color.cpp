/*
 * Writes colour codes into text and takes them out again by searching for their start and end
 * marks.
 */
#include "support/text/color.hpp"

#include <fmt/format.h>

namespace terravox {
namespace {

constexpr std::string_view code_start = "\x1b{";
constexpr char code_end = '}';

}  // namespace

std::string color_escape(std::string_view color) {
  return fmt::format("{}{}{}", code_start, color, code_end);
}

std::string color_text(std::string_view color, std::string_view text) {
  return color_escape(color).append(text).append(color_escape("#ffffff"));
}

std::string strip_color_codes(std::string_view text) {
  std::string plain;
  while (true) {
    const std::size_t start = text.find(code_start);
    const std::size_t end = text.find(code_end, start);
    // With no start left, the second search begins at npos and fails too, so one test covers both;
    // an unclosed code stays as text.
    if (end == std::string_view::npos) return plain.append(text);
    plain.append(text.substr(0, start));
    text.remove_prefix(end + 1);
  }
}

}  // namespace terravox
