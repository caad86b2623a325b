#pragma once

#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/mods/mobs/fixture_creatures.hpp"

namespace terravox {

/// The game with the fixture's creatures, and Ann at the origin, who keeps the blocks around it active.
class MobTest : public testing::Test {
 protected:
  void start(WorldOptions options = {}, std::function<void(Mobs&)> define_more = {}) {
    options.mods = with_creatures(std::move(define_more));
    world_.emplace(std::move(options));
    world().join("Ann").go({0, 0, 0});
    world().step();
  }

  /// With one more type, under `subject_name`.
  void start_with(const MobTypeDef& subject, WorldOptions options = {}) {
    start(std::move(options), [subject](Mobs& framework) { framework.register_mob(subject_name, subject); });
  }

  /// One that has been ordered to stand, so that it stays where a test puts it.
  Mob& add_standing(std::string_view name, NodePos cell) {
    Mob& mob = add_mob(world(), name, cell);
    mob.own.order = MobOrder::stand;
    return mob;
  }

  /// The mob of that name, of which there must be exactly one.
  Mob& the_only(std::string_view name) {
    const std::vector<ObjectHandle> found = world().entities(name);
    if (found.size() != 1) throw std::runtime_error(std::to_string(found.size()) + " mobs of that name");
    return *as_mob(found.front());
  }

  /// Ann goes far enough for the blocks at the origin to be put away, and comes back.
  void go_away_and_return() {
    ann().go({500, 0, 0});
    world().run_for(3s);
    EXPECT_EQ(world().game().objects.nearby_objects({}, 20).size(), 0U);
    ann().go({0, 0, 0});
    world().step();
  }

  TestWorld& world() { return *world_; }
  Game& game() { return world().game(); }
  Mobs& mobs() { return world().mod<Mobs>(); }
  TestPlayer& ann() { return world().player("Ann"); }

  static constexpr std::string_view subject_name = "creatures:subject";

 private:
  std::optional<TestWorld> world_;
};

}  // namespace terravox
