#pragma once

#include <filesystem>
#include <string_view>

#include "builtin/game.hpp"

namespace terravox {

/// The file of one of the base mod's schematics, by its base name.
std::filesystem::path schematic_file(const Game& game, std::string_view base_name);

}  // namespace terravox
