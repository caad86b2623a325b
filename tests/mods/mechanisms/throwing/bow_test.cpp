/*
 * Plays the bow through a simulated world and reads the outcome from the wielded item, the
 * inventory, the target's health and the items on the ground. One use of the bow loads an arrow
 * and the next lets it go, which turns the wielded item into the loaded bow and back. The arrow
 * then needs simulated time to fly, so the tests run the world for a second before they look for a
 * hit or a fallen arrow.
 */
#include <numbers>

#include <gmock/gmock.h>

#include "builtin/game/registration.hpp"
#include "mods/mechanisms/throwing/throwing.hpp"
#include "mods/world/default/default_mod.hpp"
#include "platform/map/block_pos.hpp"
#include "platform/objects/objects.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::Contains;
using testing::ElementsAre;

void load_bow(ModLoader& mods) {
  mods.load<DefaultMod>("default");
  mods.load<Throwing>("throwing");
}

// 270 degrees in radians; at this yaw a shot flies towards +x, where the tests put their targets
// and walls.
constexpr double towards_east = 3 * std::numbers::pi / 2;
constexpr int target_health = 20;
/// The wear of one shot, as the platform counts it.
constexpr int shot_wear = 255;

/// Ann looks east along the floor; every player that she shoots wears no armour.
class BowTest : public testing::Test {
 protected:
  explicit BowTest(WorldOptions options = {}) : world(with_bow(std::move(options))) {
    define_entity(game, ":throwing:target", {.make_entity = make_entity_of<Target>});
    ann.client().face(towards_east, 0);
  }

  // Overwrites whatever mods the caller chose, so a derived fixture passes just the options in
  // which it differs.
  static WorldOptions with_bow(WorldOptions options) {
    options.mods = load_bow;
    return options;
  }

  /// A mob-like thing of armour 100 at the height where an arrow flies.
  ObjectHandle add_target(double x) {
    const ObjectHandle target = game.objects.spawn_entity({x, 1, 0}, "throwing:target");
    target.obj_set_armor_ratings({{"fleshy", 100}});
    // Twenty health outlasts a hit of five, so the target is still there to be read at 15.
    target.obj_set_health(target_health);
    return target;
  }

  /// Loads an arrow and shoots it; gives the bow afterwards.
  std::string shoot() {
    ann.hold(throwing_bow);
    ann.give(throwing_arrow);
    ann.use();
    ann.use();
    return ann.wielded();
  }

  class Target : public Entity {
   public:
    explicit Target(Game& /*game*/) {}
  };

  // Members are built in this order, and both references below come from `world`, so it has to
  // stay first.
  TestWorld world;
  Game& game = world.game();
  TestPlayer& ann = world.join("ann");
};

TEST_F(BowTest, LoadingTakesAnArrowAndTheShotStrikesForFiveAndLeavesTheArrow) {
  const ObjectHandle target = add_target(8);
  // The bow starts with a wear of 1000, so that loading can be seen to keep it and the shot to add
  // to it: 1000 + 255 = 1255.
  ann.hold("throwing:bow 1 1000");
  ann.give("throwing:arrow 4");
  ann.use();
  EXPECT_EQ(ann.wielded(), "throwing:bow_arrow 1 1000");
  EXPECT_EQ(ann.count(throwing_arrow), 3);

  ann.use();
  EXPECT_EQ(ann.wielded(), fmt::format("throwing:bow 1 {}", 1000 + shot_wear));
  EXPECT_TRUE(ann.heard("throwing_sound"));
  world.run_for(1s);
  EXPECT_EQ(target.obj_health(), target_health - 5);
  EXPECT_THAT(world.dropped_items(), ElementsAre(throwing_arrow));
}

TEST_F(BowTest, AnEmptyBowWithoutArrowsStaysEmpty) {
  ann.hold(throwing_bow);
  ann.use();
  EXPECT_EQ(ann.wielded(), throwing_bow);
}

TEST_F(BowTest, AnArrowThatHitsAWallFallsThere) {
  world.put({5, 1, 0}, "default:stone");
  shoot();
  world.run_for(1s);
  EXPECT_THAT(world.dropped_items(), ElementsAre(throwing_arrow));
  // The wall's node is centred on x = 5, so an item below that has not passed through to the far
  // side.
  EXPECT_LT(world.entities("__builtin:item").front().obj_position().x, 5);
}

class MultiplayerBowTest : public BowTest {
 protected:
  MultiplayerBowTest() : BowTest({.multiplayer = true}) {}
};

TEST_F(MultiplayerBowTest, AnArrowWhoseShooterHasLeftStrikesNobodyButStillFalls) {
  TestPlayer& bob = world.join("bob");
  bob.go({0, 0, 4});
  const ObjectHandle target = add_target(8);
  shoot();
  // She leaves with no step run since the shot, so the arrow flies without a shooter. Bob stands
  // at z = 4, off its path.
  ann.leave();
  world.run_for(1s);
  EXPECT_EQ(target.obj_health(), target_health);
  EXPECT_THAT(world.dropped_items(), ElementsAre(throwing_arrow));
}

TEST_F(BowTest, AShotThatCannotBeMadeKeepsTheArrowInTheBow) {
  ann.hold(throwing_bow);
  ann.give(throwing_arrow);
  ann.use();
  // Moved beyond the world's limit between loading and shooting, she has a loaded bow but no place
  // from which the arrow can fly.
  ann.handle().obj_place_at({world_limit + 10, 0, 0});
  ann.use();
  EXPECT_EQ(ann.wielded(), throwing_loaded_bow);
}

struct CreativeCase {
  std::string_view creative_mode;
  bool multiplayer;
  std::string_view privileges;
  int arrows_left;
  int wear;
};

TEST(BowCreativeTest, ArrowsAreFreeOnlyAloneInCreativeModeAndWearFollowsTheSettingAlone) {
  // Two arrows are given and one is shot, so 2 left means that it was free. The third row shows
  // that company makes arrows cost again while wear stays at 0, and the last that the privilege
  // changes neither.
  const CreativeCase cases[] = {
      {"false", false, "", 1, shot_wear},
      {"true", false, "", 2, 0},
      {"true", true, "", 1, 0},
      {"false", false, "creative", 1, shot_wear},
  };
  for (const CreativeCase& row : cases) {
    SCOPED_TRACE(
        fmt::format("creative_mode {}, multiplayer {}, {}", row.creative_mode, row.multiplayer, row.privileges));
    TestWorld world({.mods = load_bow,
                     .settings = {{"creative_mode", std::string(row.creative_mode)}},
                     .multiplayer = row.multiplayer});
    TestPlayer& ann = world.join("ann");
    if (!row.privileges.empty()) ann.grant(row.privileges);
    ann.hold(throwing_bow);
    ann.give("throwing:arrow 2");
    ann.use();
    ann.use();
    EXPECT_EQ(ann.count(throwing_arrow), row.arrows_left);
    EXPECT_EQ(ann.handle().player_wielded_pile().pile_wear(), row.wear);
  }
}

}  // namespace
}  // namespace terravox
