#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace terravox {

// What a frame's display keeps with its map block: a blank, a semicolon and the name of the item that it shows.

/// The second field between semicolons, empty ones not counted; nothing when there is none.
std::optional<std::string> read_display_data(std::string_view static_data);

/// Nothing shown is stored as "air".
std::string write_display_data(const std::optional<std::string>& item_name);

}  // namespace terravox
