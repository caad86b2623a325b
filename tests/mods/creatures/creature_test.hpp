#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "builtin/game/items/item_registry.hpp"
#include "mods/load_order.hpp"
#include "mods/mobs/mobs/mob.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "platform/objects/objects.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {

/// The whole game with two wools, which belong to a mod of their own, and Ann at the origin.
class CreatureTest : public testing::Test {
 protected:
  void start(WorldOptions options = {}) {
    options.mods = [](ModLoader& mods) {
      load_all_mods(mods);
      mods.load("wool", [](Game& game) {
        for (const std::string_view colour : {"red", "white"}) {
          game.items.define_node(std::string(":wool:") + std::string(colour), {.item = {.item_title = "Wool"}});
        }
      });
    };
    world_.emplace(std::move(options));
    world().join("Ann").go({0, 0, 0});
    world().step();
  }

  /// A mob of that name on the floor of the cell, ordered to stand so that it stays there.
  Mob& add(std::string_view name, NodePos cell) {
    const MobType* type = mobs().find_type(name);
    if (!type) throw std::invalid_argument("No such mob type");
    const Vec3 position = cell.center().raised(-0.5 - type->collisionbox.min.y);
    Mob* mob = as_mob(game().objects.spawn_entity(position, name));
    if (!mob) throw std::runtime_error("The mob did not stay");
    mob->own.order = MobOrder::stand;
    return *mob;
  }

  /// The mob of that name, of which there must be exactly one.
  Mob& the_only(std::string_view name) {
    const std::vector<ObjectHandle> found = world().entities(name);
    if (found.size() != 1) throw std::runtime_error(std::to_string(found.size()) + " mobs of that name");
    return *as_mob(found.front());
  }

  void click(Mob& mob, int times = 1) {
    for (int count = 0; count < times; ++count) ann().right_click(mob.object());
  }

  TestWorld& world() { return *world_; }
  Game& game() { return world().game(); }
  Mobs& mobs() { return world().mod<Mobs>(); }
  TestPlayer& ann() { return world().player("Ann"); }

 private:
  std::optional<TestWorld> world_;
};

}  // namespace terravox
