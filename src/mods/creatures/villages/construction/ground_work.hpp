#pragma once

#include "builtin/game.hpp"
#include "mods/creatures/villages/planning/site_plan.hpp"
#include "support/random.hpp"

namespace terravox {

class KeptBlocks;

/// Under every planned footprint a foundation of dirt over stone, and above it the building's space cleared to air.
/// The surface nodes themselves stay. Cells whose block cannot be kept loaded are left as they are.
void terraform(Game& game, const SitePlan& plan, SeededRandom& random, KeptBlocks& kept);

/// The 20 nodes below the position: dirt for the first two to four, stone deeper, whatever stood there.
void lay_foundation(Game& game, NodePos surface, SeededRandom& random);

/// Gravel on the surface along one chain from building to building in plan order, walked at the townhall's height.
void lay_paths(Game& game, const SitePlan& plan, KeptBlocks& kept);

}  // namespace terravox
