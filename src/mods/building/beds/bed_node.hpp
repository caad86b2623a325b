#pragma once

#include "builtin/game.hpp"
#include "mods/building/beds/bed_def.hpp"

namespace terravox {

class Sleeping;

/// The node type of a bed: it faces the way its placer looks and reaches into the cell beyond, which has to be free
/// when it is placed but is not held afterwards. A use of the bed goes to its own handler first, then to sleeping.
NodeTypeDef make_bed_node(const BedDef& bed, Sleeping& sleeping);

/// The right-click handler of every bed: a dye turns it into the bed of that colour, keeping its facing and sleepers.
/// Outside a protected area only, and only into a bed that exists.
bool dye_bed(Game& game, NodePos pos, Node node, PlayerHandle clicker, ItemPile& pile);

}  // namespace terravox
