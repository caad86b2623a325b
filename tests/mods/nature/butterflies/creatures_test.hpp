#pragma once

#include "mods/nature/butterflies/butterflies.hpp"
#include "mods/nature/farming/farming.hpp"
#include "mods/nature/fireflies/fireflies.hpp"
#include "mods/world/default/default_mod.hpp"
#include "platform/map/blocks/block_loader.hpp"
#include "tests/mods/nature/nature_test.hpp"

namespace terravox {

inline void load_flying_creatures(ModLoader& mods) {
  auto& base = mods.load<DefaultMod>("default");
  mods.load<Dye>("dye");
  mods.load<PlayerApi>("player_api", nullptr);
  mods.load<Farming>("farming", base);
  mods.load<Flowers>("flowers");
  mods.load("butterflies", define_butterflies);
  mods.load("fireflies", define_fireflies);
}

/// The creatures in a generated world, with the flowers they look for.
inline WorldOptions generated_creature_world(std::string_view generator = "continents") {
  return {.mods = load_flying_creatures, .settings = {{"mg_name", std::string(generator)}}};
}

/// The butterflies and fireflies on the flat world, at noon, with Ann at the origin.
class CreatureTest : public NatureTest {
 protected:
  explicit CreatureTest(ModList more_mods = {})
      : NatureTest({.mods =
                        [more_mods](ModLoader& mods) {
                          load_flying_creatures(mods);
                          if (more_mods) more_mods(mods);
                        },
                    .settings = {{"node_drop", "false"}}}) {}

  /// Aims the wielded item at the node.
  void use_on(NodePos pos) { ann.use(AimTarget::at_node(pos, pos.above())); }

  void make_night() { game.clock.set_day_fraction(0); }

  NodeTimer timer_at(NodePos pos) { return world.map().node_timer_at(pos); }

  /// A cell on the ground beside Ann.
  const NodePos meadow{2, 0, 2};
};

}  // namespace terravox
