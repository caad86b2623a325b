#pragma once

#include <gmock/gmock.h>

#include "builtin/game/items/item_registry.hpp"
#include "mods/building/doors/doors.hpp"
#include "mods/building/screwdriver/screwdriver.hpp"
#include "mods/player/creative/creative.hpp"
#include "mods/protocols/circuit_spec.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"
#include "tests/mods/world/default/content_test.hpp"

namespace terravox {

inline void load_doors(ModLoader& mods) {
  load_base_world(mods);
  mods.load<Creative>("creative");
  mods.load("screwdriver", define_screwdriver);
  mods.load<Doors>("doors");
}

/// Ann and Bob on a flat world with the doors, both looking along +z, and digs that drop into the inventory.
class DoorsTest : public testing::Test {
 protected:
  DoorsTest() : world({.mods = load_doors, .settings = {{"node_drop", "false"}}, .multiplayer = true}) {}

  Doors& doors() { return world.mod<Doors>(); }
  int param2_at(NodePos pos) { return world.map().read_node(pos).param2; }
  /// 0 for an item that burns in no fuel recipe.
  double burn_seconds(std::string_view item) {
    return game.crafts.evaluate_recipe(CraftMethod::burnable, world.pile(item)).seconds;
  }

  /// What the circuit does when power comes to the node or goes.
  void power(NodePos pos, PowerState state) {
    const Node node = world.map().read_node(pos);
    const Effector& effector = *voltics(node.definition()->item)->effector;
    const auto& action = state == PowerState::on ? effector.action_on : effector.action_off;
    action(game, pos, node, CircuitRule{});
  }

  TestWorld world;
  Game& game = world.game();
  TestPlayer& ann = world.join("ann");
  TestPlayer& bob = world.join("bob");
};

}  // namespace terravox
