/*
 * Keeps a home as position text in a player attribute and reads it back; text that is missing,
 * malformed or gives an unusable position counts as no home.
 */
#include "mods/player/sethome/stored_homes.hpp"

#include "platform/map/block_pos.hpp"
#include "support/geometry/position_text.hpp"

namespace terravox {

std::optional<Vec3> read_home(PlayerHandle owner, std::string_view key) {
  const std::optional<Vec3> home = parse_position(owner.player_attr_read(key).value_or(""));
  return home && position_usable(*home) ? home : std::nullopt;
}

void write_home(PlayerHandle owner, std::string_view key) {
  constexpr int stored_decimals = 2;
  owner.player_attr_write(key, format_position(owner.obj_position(), stored_decimals));
}

}  // namespace terravox
