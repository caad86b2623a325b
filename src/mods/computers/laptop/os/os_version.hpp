#pragma once

#include <compare>
#include <optional>
#include <string_view>

namespace terravox {

/// A version of the computers' operating system, such as "5.02" or "10.00", read once as whole hundredths so that
/// "10.00" is above "7.00".
struct OsVersion {
  int hundredths = 0;

  /// Nothing for text that is not a plain decimal number.
  static std::optional<OsVersion> parse(std::string_view text);

  friend auto operator<=>(OsVersion, OsVersion) = default;
};

/// The range of versions on which an app or a theme may be used; an unset bound does not limit it.
struct OsVersionRange {
  std::optional<OsVersion> lowest;
  std::optional<OsVersion> highest;

  bool admits(OsVersion version) const { return (!lowest || version >= *lowest) && (!highest || version <= *highest); }
};

/// Parses a version given in the program's own tables, where a mistake is a fault of the program.
OsVersion os_version(std::string_view text);

}  // namespace terravox
