/*
 * Holds the table of system versions, which share their text style and scrollback limits and
 * differ in year, number and theme.
 */
#include "mods/computers/laptop/os/os_versions.hpp"

namespace terravox {
namespace {

constexpr int min_scrollback = 25;
constexpr int max_scrollback = 300;

OsAttributes version_entry(std::string year, const std::string& version, std::string theme) {
  return {
      .releaseyear = std::move(year),
      .version_string = version,
      .version = os_version(version),
      .tty_style = "WHITE",
      .custom_theme = std::move(theme),
      .min_scrollback_size = min_scrollback,
      .max_scrollback_size = max_scrollback,
  };
}

}  // namespace

const NameMap<OsAttributes>& os_version_attr() {
  // Built once, at the first call, and shared from then on; a version text that does not parse
  // would throw there.
  static const NameMap<OsAttributes> versions{
      {"5.02", version_entry("1989", "5.02", "Basic")},
      {"6.33", version_entry("1995", "6.33", "Clouds")},
      {"10.00", version_entry("2010", "10.00", "Freedom")},
  };
  return versions;
}

}  // namespace terravox
