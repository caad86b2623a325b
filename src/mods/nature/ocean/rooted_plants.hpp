#pragma once

#include "builtin/game.hpp"
#include "platform/items/definitions/node_type_def.hpp"

namespace terravox {

// A rooted plant takes the place of the ground it grows from, and draws itself in the water above.

/// Sand that snaps like a plant.
NodeSoundSet ocean_sounds();

/// The plant above a rooted node, as its one extra tile.
std::vector<Tile> plant_tiles(const std::string& texture);

/// The start of every rooted plant's place handler. Gives the pile to wield when the placement ends here: the aim is
/// not at a node, there is no placer, or the pointed node took the click.
PileResult begin_rooted_placement(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim);

/// Roots the pile's plant in the ground node, and takes one item from the pile unless the planter is creative.
void root_plant(Game& game, ItemPile& pile, PlayerHandle placer, NodePos ground, std::uint8_t param2,
                NodePos sound_pos);

/// The after-dig handler of every rooted plant. A moment later the ground that the plant grew from comes back, unless
/// something that does not give way has been put there meanwhile.
void restore_ground(Game& game, NodePos pos, Node old_node);

}  // namespace terravox
