/*
 * Reads "source=translation" lines into a map, resolving backslashes on both sides.
 */
#include "builtin/tongulib/string_table.hpp"

#include "builtin/tongulib/po_parser.hpp"
#include "platform/server/log.hpp"
#include "support/files.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

/// The place of the first "=" that no backslash escapes.
std::optional<std::size_t> find_separator(std::string_view line) {
  // A backslash is stepped over together with the next character: in "a\=b=c" the separator is at
  // index 4.
  for (std::size_t index = 0; index < line.size(); index += line[index] == '\\' ? 2 : 1) {
    if (line[index] == '=') return index;
  }
  return std::nullopt;
}

}  // namespace

std::optional<StringTable> load_strings(const std::filesystem::path& path, Log& log) {
  const FileContents file = read_file(path);
  if (file.error) {
    if (file.error != std::errc::no_such_file_or_directory) {
      log.warning("[tongulib] {}: failed to read string table: {}", path.string(), file.error.message());
    }
    return std::nullopt;
  }

  StringTable table;
  for (std::string_view line : split_text(file.bytes, '\n')) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::optional<std::size_t> separator = find_separator(line);
    if (line.starts_with('#') || !separator) continue;

    // The line is split before unescaping, so that an escaped "=" can belong to the source text. A
    // later line for the same source replaces the earlier one.
    table[unescape(line.substr(0, *separator))] = unescape(line.substr(*separator + 1));
  }
  return table;
}

}  // namespace terravox
