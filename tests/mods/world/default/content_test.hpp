#pragma once

#include <gmock/gmock.h>

#include "builtin/game/items/item_registry.hpp"
#include "mods/world/default/default_mod.hpp"
#include "mods/world/dye/dye.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {

inline void load_base_world(ModLoader& mods) {
  mods.load<DefaultMod>("default");
  mods.load<Dye>("dye");
}

/// The base world and the dyes, with a player at the origin whose digs drop straight into the inventory.
class ContentTest : public testing::Test {
 protected:
  explicit ContentTest(bool multiplayer = false)
      : world({.mods = load_base_world, .settings = {{"node_drop", "false"}}, .multiplayer = multiplayer}) {}

  int param2_at(NodePos pos) { return world.map().read_node(pos).param2; }

  TestWorld world;
  Game& game = world.game();
  TestPlayer& ann = world.join("ann");
};

class MultiplayerContentTest : public ContentTest {
 protected:
  MultiplayerContentTest() : ContentTest(true) {}
};

}  // namespace terravox
