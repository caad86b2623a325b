#pragma once

#include <gmock/gmock.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "platform/objects/objects.hpp"
#include "tests/support/fixture_mod.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {

/// A game with the fixture mod and a mod "test" of the given content, in which Ann stands at the origin.
class ItemPlay {
 protected:
  explicit ItemPlay(const std::function<void(Game&)>& define_content, WorldOptions options = {})
      : world(with_mods(std::move(options), define_content)) {}

  Game& game() { return world.game(); }

  void protect_everything() {
    game().operations.position_protected = [](NodePos, std::string_view) { return true; };
  }

  TestWorld world;
  TestPlayer& ann = world.join("ann");

 private:
  static WorldOptions with_mods(WorldOptions options, const std::function<void(Game&)>& define_content) {
    options.mods = [define_content](ModLoader& mods) {
      load_fixture_mod(mods);
      mods.load("test", define_content);
    };
    return options;
  }
};

}  // namespace terravox
