#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "support/geometry/node_pos.hpp"

namespace terravox {

/// "(x,y,z)", rounded to `decimals` places when given, without trailing zeros.
std::string format_position(Vec3 position, std::optional<int> decimals = {});
std::string format_position(NodePos pos);

/// Three finite numbers separated by commas or blanks, with or without the parentheses.
std::optional<Vec3> parse_position(std::string_view text);

/// The two corners of "(x1,y1,z1) (x2,y2,z2)", as written.
std::optional<std::pair<Vec3, Vec3>> parse_area(std::string_view text);

}  // namespace terravox
