#pragma once

#include <optional>
#include <span>
#include <vector>

#include "builtin/game.hpp"
#include "mods/creatures/villages/planning/site_plan.hpp"
#include "mods/creatures/villages/planning/surface_search.hpp"
#include "support/geometry/node_area.hpp"
#include "support/random.hpp"

namespace terravox {

class KeptBlocks;

/// The layer, one node thick, where the search for every ring point of a village with that centre starts: above the
/// centre, and as wide as the widest ring there can be.
NodeArea ring_start_layer(NodePos centre);

/// Whether a building of that spacing may stand at the position: no planned building lies closer, across the ground,
/// than its own spacing or this one. A distance equal to either is far enough.
bool keeps_spacing(const SitePlan& plan, NodePos pos, int spacing);

/// A copy of the entries, shuffled by swapping each, from the last down, with one drawn from the whole list.
std::vector<const BuildingEntry*> shuffled_buildings(std::span<const BuildingEntry> entries, SeededRandom& random);

/// The townhall at the centre, then buildings on up to twenty rings around it until the village has the count it
/// drew. A ring point without a surface ends its ring; a village may be its townhall alone.
SitePlan plan_village(Game& game, const Surface& centre, SeededRandom& random, KeptBlocks& kept);

}  // namespace terravox
