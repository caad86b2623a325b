#pragma once

#include <optional>
#include <string_view>

#include "builtin/game.hpp"
#include "platform/items/definitions/node_type_def.hpp"

namespace terravox {

/// A species of coral: the coral "ocean:coral_<species>", which grows out of its living block
/// "ocean:coral_<species>_block", and the dead block "ocean:coral_<species>_block_dead" that both turn into.
struct CoralSpecies {
  std::string_view species;
  std::string_view coral_title;
  /// Before " (Dead)".
  std::string_view dead_title;
  Param2Mode coral_param2_mode = Param2Mode::no_param2;
};

inline constexpr CoralSpecies coral_species[] = {
    {"blue_tubular", "Blue Tubular Coral", "Blue Tubular Block", Param2Mode::mesh_variant},
    {"red_rubrum", "Red Rubrum Coral", "Red Rubrum Coral"},
    {"yellow_fiery", "Yellow Fiery Coral", "Yellow Fiery Coral"},
    {"pink_acropora", "Pink Acropora Coral", "Pink Acropora Coral"},
    {"blue_heliopora", "Blue Heliopora Coral", "Blue Heliopora Coral"},
};

/// Roots the coral in its own living block when water lies in front of it.
PileResult coral_place(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim);
/// Starts the timer that watches for water, in 30 to 60 whole seconds.
void coral_construct(Game& game, NodePos pos);

void define_corals(Game& game);

}  // namespace terravox
