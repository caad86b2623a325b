/*
 * Loads the mods that the furniture suites share and gives each test a world with three joined
 * players. Loading runs while the world is built, so the players join a game whose nodes and
 * recipes exist already. Seating is read from the player mod and position from the player's
 * object, not from the furniture.
 */
#pragma once

#include <gmock/gmock.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "mods/building/furniture/plankwork.hpp"
#include "mods/building/furniture/upholstered.hpp"
#include "mods/player/player_api/player_api.hpp"
#include "mods/world/default/default_mod.hpp"
#include "mods/world/dye/dye.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {

using testing::ElementsAre;

/// Both furniture mods, and a wool of each colour to upholster with.
inline void load_furniture_mods(ModLoader& mods) {
  mods.load<DefaultMod>("default");
  auto& dye = mods.load<Dye>("dye");
  auto& bodies = mods.load<PlayerApi>("player_api", nullptr);
  // The furniture mods take references to mods loaded above, so dye and player_api have to come
  // first.
  mods.load<Plankwork>("plankwork", bodies);
  mods.load<UpholsteredFurniture>("3d_furniture", dye, bodies);
  mods.load("wool", [&dye](Game& game) {
    for (const DyeEntry& entry : dye.dyes) {
      game.items.define_node("wool:" + entry.key, {.item = {.group_ratings = {{"wool", 1}}}});
    }
  });
}

/// Ann, Bob and Cy at the origin, Ann looking along +z.
class FurnitureTest : public testing::Test {
 protected:
  FurnitureTest() { ann.client().face(0, 0); }

  PlayerApi& bodies() { return world.mod<PlayerApi>(); }
  bool seated(TestPlayer& player) { return bodies().player_attached(player.handle()); }
  Vec3 where(TestPlayer& player) { return player.handle().obj_position(); }
  void protect_from_everyone(const NodeArea& area) {
    // The area is copied into the handler, which outlives this call. The name is ignored, so Ann
    // is refused too.
    world.game().operations.position_protected = [area](NodePos pos, std::string_view) { return area.contains(pos); };
  }

  // Members are built in this order, so the world has to stay above the players who join it.
  TestWorld world{{.mods = load_furniture_mods, .multiplayer = true}};
  TestPlayer& ann = world.join("ann");
  TestPlayer& bob = world.join("bob");
  TestPlayer& cy = world.join("cy");
};

}  // namespace terravox
