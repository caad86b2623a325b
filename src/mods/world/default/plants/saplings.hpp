#pragma once

#include <string_view>

#include "builtin/game.hpp"
#include "platform/items/definitions/node_type_def.hpp"
#include "support/geometry/node_area.hpp"

namespace terravox {

class DefaultMod;

/// The room that a sapling's tree may come to fill, relative to the sapling.
struct GrowthVolume {
  NodeArea area;
  /// How far apart the positions are at which protection is tested.
  int test_spacing = 4;
};

/// Whether a sapling there stands on soil, in enough light.
bool can_grow(const Game& game, NodePos pos);

/// Plants the sapling, unless it or its future tree would stand in protected ground. Gives the pile to wield.
ItemPile sapling_on_place(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim,
                          std::string_view sapling_name, const GrowthVolume& volume);

/// Fills the place, construct and timer slots of one of the base world's nine saplings, which is known by its name.
void add_sapling_handlers(NodeTypeDef& sapling, std::string_view name, DefaultMod& base);

/// Fills `grow_sapling`, and gives a timer to the saplings of worlds that are older than the timers.
void define_sapling_growth(Game& game, DefaultMod& base);

}  // namespace terravox
