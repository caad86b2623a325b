#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "mods/computers/laptop/os/os_version.hpp"
#include "support/name_map.hpp"

namespace terravox {

/// What a version of the operating system is like. Only the version and the default theme change behaviour.
struct OsAttributes {
  std::string releaseyear;
  std::string version_string;
  OsVersion version;
  std::string tty_style;
  std::string custom_theme;
  NameSet blacklist_commands;
  int min_scrollback_size = 0;
  int max_scrollback_size = 0;
  std::optional<bool> tty_monochrome;
  std::optional<std::string> custom_launcher;
};

/// The version that a computer runs when its hardware names none.
inline constexpr std::string_view default_os_version = "10.00";

/// The known versions by key: "5.02", "6.33" and "10.00".
const NameMap<OsAttributes>& os_version_attr();

}  // namespace terravox
