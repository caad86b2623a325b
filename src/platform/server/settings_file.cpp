/*
 * Keeps the settings file as a list of lines, from which the entries are read and into which
 * single changes are written. Lines that set nothing are carried along as they are. Changes stay
 * in memory until `save`, which `has_changed_` tells whether there is anything to write.
 */
#include "platform/server/settings_file.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "platform/storage/world_files.hpp"
#include "support/errors.hpp"
#include "support/records/value_text.hpp"
#include "support/text/numbers.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

constexpr std::string_view file_name = "settings.conf";
constexpr std::string_view heading = "# Terravox settings, format ";
constexpr int format_version = 1;

bool is_valid_key(std::string_view key) {
  // The letter is taken as unsigned, since bytes above 127 could otherwise be negative and count
  // as blanks.
  const auto breaks_key = [](unsigned char letter) { return letter <= ' ' || letter == '='; };
  return !key.empty() && !key.starts_with('#') && std::ranges::none_of(key, breaks_key);
}

/// Empty for a comment, and for any other line that sets nothing.
std::string_view key_of(std::string_view line) {
  const std::string_view key = trim_text(line.substr(0, line.find('=')));
  return text_contains(line, "=") && is_valid_key(key) ? key : std::string_view{};
}

std::string text_of(std::string_view line) {
  // Only the first "=" divides the line, so "a = b=c" gives the text "b=c".
  const std::string_view written = trim_text(line.substr(line.find('=') + 1));
  if (!written.starts_with('"')) return std::string(written);
  return std::string(parse_value(written).text().value_or(written));
}

/// A text is quoted only when it needs to be.
std::string line_of(std::string_view key, std::string_view text) {
  const std::string quoted = describe_value(text);
  // The two match only if quoting altered nothing and there is no outer space to lose. A text with
  // a space at its end stays quoted, because `text_of` trims what is bare.
  const bool is_plain = quoted == fmt::format("\"{}\"", trim_text(text));
  return fmt::format("{} = {}", key, is_plain ? text : quoted);
}

bool announces_newer_format(std::string_view line) {
  // A heading with format 2 is refused, as 2 is more than 1. A first line without the heading
  // passes.
  return line.starts_with(heading) && parse_integer(line.substr(heading.size())) > format_version;
}

[[noreturn]] void fail(const WorldFiles& files, std::string_view problem) {
  throw StorageError(fmt::format("The settings file {} {}", (files.world_folder() / file_name).string(), problem));
}

}  // namespace

SettingsFile::SettingsFile(WorldFiles& files) : files_(files) {
  const FileContents contents = files_.read_world_file(file_name);
  // A missing file is no error: it starts with the heading alone, marked as changed so that the
  // first `save` creates it.
  if (contents.error == std::errc::no_such_file_or_directory) {
    lines_.push_back(fmt::format("{}{}", heading, format_version));
    has_changed_ = true;
    return;
  }
  if (contents.error) fail(files_, "cannot be read: " + contents.error.message());

  const std::vector<std::string_view> lines = split_text(trim_text(contents.bytes), '\n', EmptyFields::keep);
  if (announces_newer_format(lines.front())) fail(files_, "has a newer format than this program reads");
  // Copies the lines, which until here are views into `contents`.
  lines_.assign(lines.begin(), lines.end());
}

NameMap<std::string> SettingsFile::entries() const {
  NameMap<std::string> entries;
  for (const std::string& line : lines_) {
    if (const std::string_view key = key_of(line); !key.empty()) entries[std::string(key)] = text_of(line);
  }
  return entries;
}

bool SettingsFile::put(std::string_view key, std::string_view text) {
  if (!is_valid_key(key)) return false;

  // Searches from the end, to change the line that `entries` lets win. With "a = 1" above "a = 2",
  // putting 3 changes the second line, and the first still has no effect.
  const auto line = std::ranges::find(lines_.rbegin(), lines_.rend(), key, key_of);
  (line == lines_.rend() ? lines_.emplace_back() : *line) = line_of(key, text);
  has_changed_ = true;
  return true;
}

void SettingsFile::save() {
  if (!has_changed_) return;

  const std::error_code error = files_.write_world_file(file_name, fmt::format("{}\n", fmt::join(lines_, "\n")));
  if (error) fail(files_, "cannot be written: " + error.message());
  // Reached only after a successful write, so a failed one is tried again at the next `save`.
  has_changed_ = false;
}

}  // namespace terravox
