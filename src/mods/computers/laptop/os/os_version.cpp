/*
 * Turns version text into whole hundredths, either reporting bad text with an empty result or
 * throwing.
 */
#include "mods/computers/laptop/os/os_version.hpp"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace terravox {

std::optional<OsVersion> OsVersion::parse(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;

  constexpr double hundredths_per_unit = 100;
  // Rounded because a product such as 5.02 * 100 may land just below 502, which the cast would cut
  // to 501.
  const double hundredths = std::round(number * hundredths_per_unit);
  // Keeps the value within the range of int before the cast.
  if (std::abs(hundredths) > 1e9) return std::nullopt;
  return OsVersion{static_cast<int>(hundredths)};
}

OsVersion os_version(std::string_view text) {
  const std::optional<OsVersion> version = OsVersion::parse(text);
  if (!version) throw std::invalid_argument("Not a version: " + std::string(text));
  return *version;
}

}  // namespace terravox
