#pragma once

#include <string_view>

namespace terravox {

// What the writer and the reader of form markup agree on.

/// Makes the next byte plain text.
inline constexpr char form_escape = '\\';

constexpr bool needs_form_escape(char letter) {
  return letter == form_escape || letter == '[' || letter == ']' || letter == ';' || letter == ',';
}

inline constexpr std::string_view viewer_location_text = "loc_viewer";
inline constexpr std::string_view this_node_location_text = "loc_this_node";
inline constexpr std::string_view node_location_prefix = "loc_node_at:";
inline constexpr std::string_view detached_location_prefix = "loc_detached:";

}  // namespace terravox
