/*
 * Builds schematic paths: "bush" gives "schematics/bush.tvs" under the folder of the mod
 * "default".
 */
#include "mods/world/default/schematic_file.hpp"

#include "platform/server/mod_roster.hpp"

namespace terravox {

std::filesystem::path schematic_file(const Game& game, std::string_view base_name) {
  return (game.mods.mod_folder("default").value() / "schematics" / base_name).concat(".tvs");
}

}  // namespace terravox
