#pragma once

#include <string>

#include "mods/computers/laptop/os/os_version.hpp"
#include "support/name_map.hpp"

namespace terravox {

/// The look of a computer's screens. The default theme sets every field; any other lists only what it changes.
///
/// Fields are textures ("major_button"), colours ("major_textcolor", "table_bgcolor") and a few texts
/// ("exit_character", "taskbar_clock_position_and_size", "table_border"). Buttons, text colours and box colours are
/// found by a prefix and the endings "_button", "_textcolor" and "_bgcolor".
struct ThemeDef {
  NameMap<std::string> fields;
  /// Texture name to the texture that this theme uses instead.
  NameMap<std::string> texture_replacements;
  OsVersionRange versions;
};

/// The name of the theme that holds every field's fallback.
inline constexpr std::string_view default_theme_name = "default";

}  // namespace terravox
