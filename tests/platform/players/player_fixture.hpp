/*
 * Gives player tests a running multiplayer world with Ann online, and short ways to reach the
 * game, read her state and define nodes and items.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "builtin/game/accounts/accounts.hpp"
#include "builtin/game/handlers.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/registration.hpp"
#include "platform/objects/objects.hpp"
#include "platform/players/players.hpp"
#include "tests/support/fixture_mod.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {

/// The reason for a refusal, or "done".
inline std::string verdict(const Outcome& outcome) {
  return outcome.refusal.value_or("done");
}

/// A multiplayer world with the fixture mod, and Ann standing at the origin.
class PlayerFixture : public testing::Test {
 protected:
  // The options pass through with_fixture_mod before the world is built, so a caller's mods and
  // multiplayer values are overwritten and the others are kept.
  explicit PlayerFixture(WorldOptions options = {}) : world(with_fixture_mod(std::move(options))) {}

  Game& game() { return world.game(); }
  Vec3 position() { return ann.handle().obj_position(); }
  int health() { return ann.handle().obj_health(); }

  void define_node(const std::string& name, NodeTypeDef definition) {
    // The ":" is added here, so callers pass the bare name.
    game().items.define_node(":" + name, std::move(definition));
  }

  void define_item(const std::string& name, ItemTypeDef definition) {
    game().items.define_craft_item(":" + name, std::move(definition));
  }

  TestWorld world;
  // Must stay below world, which its initialiser uses.
  TestPlayer& ann = world.join("ann");

 private:
  static WorldOptions with_fixture_mod(WorldOptions options) {
    options.mods = load_fixture_mod;
    options.multiplayer = true;
    return options;
  }
};

}  // namespace terravox
