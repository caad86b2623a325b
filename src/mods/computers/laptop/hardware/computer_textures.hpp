#pragma once

#include <string_view>
#include <vector>

#include "platform/items/definitions/node_look.hpp"

namespace terravox {

/// How a laptop's lid stands, and whether its screen is on.
enum class LaptopLid { closed, open, open_on };

/// The faces of the computers, top, bottom, right, left, back and front; "^" lays a texture over the one before.
/// The laptops are "core" and "workstation".
std::vector<Tile> laptop_faces(std::string_view model, LaptopLid lid);
std::vector<Tile> cube_faces(bool on);
std::vector<Tile> fruit_faces(bool on);
std::vector<Tile> bell_faces(bool on);

}  // namespace terravox
