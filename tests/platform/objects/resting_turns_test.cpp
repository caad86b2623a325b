#include "platform/objects/turns/resting_turns.hpp"

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "builtin/game/registration.hpp"
#include "platform/objects/objects.hpp"
#include "tests/support/fixture_mod.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

/// Rests after every whole turn, watching the node below it and, when it is kin, the kin around it; counts both kinds
/// of turn, and wakes by itself after `rest_limit` resting ones.
class Sleeper final : public Entity {
 public:
  explicit Sleeper(bool is_kin) : is_kin_(is_kin) {}

  void handle_step(double /*seconds*/) override {
    ++whole_turns;
    const ObjectHandle object = entity_object_handle();
    RestingWatch watch{.nodes_read = {nearest_node(object.obj_position()).below()}, .node_count = 1};
    if (is_kin_) watch.kin_radius = 1;
    object.obj_rest(watch);
  }

  bool handle_resting_step(double seconds) override {
    if (resting_turns == rest_limit) return false;
    ++resting_turns;
    rested_seconds += seconds;
    return true;
  }

  bool is_sought_by_kin() const override { return is_kin_; }

  int whole_turns = 0;
  int resting_turns = 0;
  int rest_limit = 1000;
  double rested_seconds = 0;

 private:
  bool is_kin_;
};

class RestingTurnsTest : public testing::Test {
 protected:
  void load_mods(ModLoader& mods) {
    load_fixture_mod(mods);
    mods.load("lab", [](Game& game) {
      define_entity(game, "lab:sleeper", {.make_entity = [](Game&) { return std::make_unique<Sleeper>(true); }});
      define_entity(game, "lab:walker", {.make_entity = [](Game&) { return std::make_unique<Sleeper>(false); }});
    });
  }

  Sleeper& spawn(Vec3 position, std::string_view type = "lab:sleeper") {
    return *world.game().objects.spawn_entity(position, type).entity_as<Sleeper>();
  }

  TestWorld world{{.mods = [this](ModLoader& mods) { load_mods(mods); }, .multiplayer = true}};
  TestPlayer& ann = world.join("ann");
};

TEST_F(RestingTurnsTest, ARestingEntityOnlyAgesUntilItsOwnStepSaysOtherwise) {
  Sleeper& sleeper = spawn({5, 0, 0});
  sleeper.rest_limit = 3;
  world.step(5);
  // One whole turn, three resting ones, then a whole one in place of the fourth, and a resting one again.
  EXPECT_EQ(sleeper.whole_turns, 2);
  EXPECT_EQ(sleeper.resting_turns, 3);
}

/// A change made while the sleeper at {5, 0, 0} rests, and how many whole turns it has had two steps later: one
/// while it rests on, two when the change woke it for a turn.
struct Disturbance {
  std::string name;
  std::function<void(TestWorld&, ObjectHandle sleeper, ObjectHandle neighbour)> act;
  int whole_turns;
};

TEST_F(RestingTurnsTest, WhatItsTurnReadsWakesItAndNothingElseDoes) {
  const std::vector<Disturbance> disturbances{
      {"the node below",
       [](TestWorld& world, ObjectHandle, ObjectHandle) {
         world.put({5, -1, 0}, "fixture:stone");
       },
       2},
      {"another node of its block",
       [](TestWorld& world, ObjectHandle, ObjectHandle) {
         world.put({10, -1, 0}, "fixture:stone");
       },
       1},
      {"a node far off",
       [](TestWorld& world, ObjectHandle, ObjectHandle) {
         world.put({40, -1, 0}, "fixture:stone");
       },
       1},
      {"its velocity", [](TestWorld&, ObjectHandle sleeper, ObjectHandle) { sleeper.obj_set_velocity({}); }, 2},
      {"its acceleration", [](TestWorld&, ObjectHandle sleeper, ObjectHandle) { sleeper.obj_set_acceleration({}); }, 2},
      {"its properties",
       [](TestWorld&, ObjectHandle sleeper, ObjectHandle) {
         sleeper.obj_apply_properties([](ObjectProperties& look) { look.ent_visible = false; });
       },
       2},
      {"its place",
       [](TestWorld&, ObjectHandle sleeper, ObjectHandle) {
         sleeper.obj_place_at({5, 0.25, 0});
       },
       2},
      {"a mark", [](TestWorld&, ObjectHandle sleeper, ObjectHandle) { sleeper.obj_mark_changed(); }, 2},
      {"kin moving near",
       [](TestWorld&, ObjectHandle, ObjectHandle neighbour) {
         neighbour.obj_place_at({5.5, 0, 0});
       },
       2},
      {"another kind moving near",
       [](TestWorld& world, ObjectHandle, ObjectHandle) {
         world.game().objects.spawn_entity({5, 0, 0.5}, "lab:walker").obj_place_at({5.5, 0, 0.5});
       },
       1},
      // The replaced step refuses to rest again.
      {"a replaced step",
       [](TestWorld&, ObjectHandle sleeper, ObjectHandle) {
         auto* entity = sleeper.entity_as<Sleeper>();
         entity->replace_step([entity](double seconds) { entity->handle_step(seconds); });
       },
       3},
  };
  for (const Disturbance& disturbance : disturbances) {
    world.put({5, -1, 0}, "air");
    world.put({10, -1, 0}, "air");
    Sleeper& sleeper = spawn({5, 0, 0});
    const ObjectHandle neighbour = world.game().objects.spawn_entity({8, 0, 0}, "lab:sleeper");
    world.step(2);
    ASSERT_EQ(sleeper.whole_turns, 1) << disturbance.name;

    disturbance.act(world, sleeper.entity_object_handle(), neighbour);
    world.step(2);
    EXPECT_EQ(sleeper.whole_turns, disturbance.whole_turns) << disturbance.name;
    EXPECT_EQ(sleeper.whole_turns + sleeper.resting_turns, 4) << disturbance.name;
    world.game().objects.clear_all_objects(ClearMode::full);
    world.step();
  }
}

// The kin's cells are 4 nodes wide: the neighbour lies in the cell beside the sleeper's, which it watches.
TEST_F(RestingTurnsTest, KinComingWhereKinLeftWakesItHoweverLongAfter) {
  Sleeper& sleeper = spawn({4.2, 0, 0});
  const Vec3 beside{3.4, 0, 0};
  const ObjectHandle neighbour = world.game().objects.spawn_entity(beside, "lab:sleeper");
  world.step(2);
  ASSERT_EQ(sleeper.whole_turns, 1);
  neighbour.obj_despawn();
  world.step(3);
  EXPECT_EQ(sleeper.whole_turns, 1);

  spawn(beside);
  world.step();
  EXPECT_EQ(sleeper.whole_turns, 2);
}

TEST_F(RestingTurnsTest, ABlockLeftBehindWakesItsSleepersToBeStored) {
  spawn({5, 0, 0});
  world.step(2);
  ann.go({5000, 0, 0});
  world.step(3);
  EXPECT_EQ(world.game().objects.count_in_block({0, 0, 0}), 0);
}

}  // namespace
}  // namespace terravox
