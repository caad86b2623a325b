#pragma once

#include <string_view>

#include "builtin/game.hpp"
#include "platform/items/definitions/item_type_def.hpp"
#include "platform/map/node.hpp"

namespace terravox {

/// Rated by the ground a stage needs to grow: wet farmland.
inline constexpr int wet_farmland_soil = 3;
/// The lowest rating in `soil` that takes a seed: dry farmland.
inline constexpr int farmland_soil = 2;

/// Arms the timer of an ordinary growth step, 166 to 286 s.
void arm_growth_tick(Game& game, NodePos pos);
/// Arms the shorter timer of another try, 40 to 80 s.
void arm_growth_retry(Game& game, NodePos pos);

/// The timer of seeds and stages: one stage on while the ground and the light allow it, else another try later.
/// A seed over ground of none of its fertility groups keeps no timer.
bool grow_plant(Game& game, NodePos pos, double elapsed);

/// Puts the seed node on the top face of farmland. Gives the pile less one item, or nothing when nothing was planted
/// or the placer is in creative mode.
PileResult place_seed(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim, std::string_view seed);

/// A place handler that lets the pointed node answer the click first, and else plants the seed.
PileResult plant_or_pass(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim, std::string_view seed);

/// Drops what the stage gives, and lets the liquid in.
bool wash_away_stage(Game& game, NodePos pos, Node old_node, Node liquid);

}  // namespace terravox
