/*
 * Writes respawn points as text and reads them back, one line per player. Reading takes the three
 * coordinates off the front of a line, and whatever is left is the name; a line that fails leaves
 * only its number behind.
 */
#include "mods/building/beds/spawn_file.hpp"

#include <optional>

#include <fmt/format.h>

#include "platform/players/players.hpp"
#include "support/text/numbers.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

/// The text before the next blank, which is taken off the line.
std::string_view take_word(std::string_view& line) {
  // Without a blank the whole line is the word and nothing remains, so a further call yields an
  // empty word.
  const std::size_t blank = line.find(' ');
  const std::string_view word = line.substr(0, blank);
  line.remove_prefix(blank == std::string_view::npos ? line.size() : blank + 1);
  return word;
}

std::optional<std::pair<std::string, Vec3>> read_spawn_line(std::string_view line) {
  // Each call shortens the line, so these stay separate statements in the order of the file.
  const auto x = parse_number(take_word(line));
  const auto y = parse_number(take_word(line));
  const auto z = parse_number(take_word(line));
  if (!x || !y || !z || !is_valid_player_name(line)) return std::nullopt;
  return std::pair{std::string(line), Vec3{*x, *y, *z}};
}

}  // namespace

std::string write_spawn_file(const SpawnPoints& points) {
  std::string text;
  for (const auto& [name, point] : points)
    text += fmt::format("{:.1f} {:.1f} {:.1f} {}\n", point.x, point.y, point.z, name);
  return text;
}

SpawnFileReading read_spawn_file(std::string_view text) {
  SpawnFileReading reading;
  int line_number = 0;
  for (const std::string_view line : split_text(text, '\n', EmptyFields::keep)) {
    // Empty lines count too, so that a damaged line after one is reported by its place in the
    // text.
    ++line_number;
    if (line.empty()) continue;

    if (auto entry = read_spawn_line(line)) {
      // Of two lines for one name, the later wins.
      reading.points.insert_or_assign(std::move(entry->first), entry->second);
    } else {
      reading.damaged_lines.push_back(line_number);
    }
  }
  return reading;
}

}  // namespace terravox
