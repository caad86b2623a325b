/*
 * Turns a display's item name into its saved text and back: "default:stone" becomes "
 * ;default:stone".
 */
#include "mods/building/itemframes/display_data.hpp"

#include <vector>

#include "support/text/text.hpp"

namespace terravox {

std::optional<std::string> read_display_data(std::string_view static_data) {
  const std::vector<std::string_view> fields = split_text(static_data, ';');
  if (fields.size() < 2) return std::nullopt;
  return std::string(fields[1]);
}

std::string write_display_data(const std::optional<std::string>& item_name) {
  // The leading blank is needed: empty fields are not counted, so without it the name would be the
  // first field and could not be read back.
  return " ;" + item_name.value_or("air");
}

}  // namespace terravox
