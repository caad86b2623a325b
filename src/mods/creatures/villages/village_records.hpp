#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/geometry/vec3.hpp"

namespace terravox {

/// The centres of every village started in a world, in the order they started. The list only grows.
using VillageCentres = std::vector<Vec3>;

/// An entry that is no position of three numbers is skipped; text that is no list gives an empty one.
VillageCentres read_village_centres(std::string_view stored);
std::string write_village_centres(const VillageCentres& centres);

}  // namespace terravox
