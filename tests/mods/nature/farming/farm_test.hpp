#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "mods/nature/farming/farming.hpp"
#include "mods/player/player_api/player_api.hpp"
#include "mods/world/default/default_mod.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/actions/node_actions.hpp"
#include "platform/map/map.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

/// The base world, the hand and the crops, with a player at the origin and a plot of grass beside a pool.
class FarmTest : public testing::Test {
 protected:
  explicit FarmTest(ModList more_mods = {}, bool multiplayer = true)
      : world({.mods =
                   [more_mods](ModLoader& mods) {
                     auto& base = mods.load<DefaultMod>("default");
                     mods.load<PlayerApi>("player_api", nullptr);
                     mods.load<Farming>("farming", base);
                     if (more_mods) more_mods(mods);
                   },
               .multiplayer = multiplayer}) {
    world.put(field.below(), "default:dirt_with_grass");
    world.put(pool, "default:water_source");
  }

  /// Uses the wielded item on the top face of the node.
  void use_on(NodePos pos) { anna.use(AimTarget::at_node(pos, pos.above())); }

  /// Lets the node's timer run out now.
  void hasten(NodePos pos) {
    world.map().node_timer_at(pos).timer_arm(0.01);
    world.step(2);
  }

  NodeTimer timer_at(NodePos pos) { return world.map().node_timer_at(pos); }

  /// Gives the node its turn of the periodic action now.
  void run_action(std::string_view label, NodePos at) {
    const auto& actions = world.game().platform.node_actions.periodic_node_action_list();
    const auto found = std::ranges::find(actions, label, &PeriodicNodeAction::action_label);
    ASSERT_NE(found, actions.end()) << label;
    found->periodic_action_fn(world.game(), {at, world.map().read_node(at)});
  }

  void protect_from_everyone(const NodeArea& area) {
    world.game().operations.position_protected = [area](NodePos pos, std::string_view) { return area.contains(pos); };
  }

  /// How many of the item lie around, or have been picked up since.
  int count_loose(std::string_view item) {
    int count = anna.count(item);
    for (const std::string& dropped : world.dropped_items()) {
      if (world.pile(dropped).is(item)) count += world.pile(dropped).pile_count();
    }
    return count;
  }

  /// Tills the field into wet farmland.
  void till_wet_field() {
    anna.hold("farming:hoe_steel");
    use_on(field.below());
    world.put(field.below(), "farming:soil_wet");
  }

  TestWorld world;
  TestPlayer& anna = world.join("anna");
  /// The cell above the plot.
  const NodePos field{0, 0, 3};
  const NodePos pool{2, -1, 3};
};

}  // namespace terravox
