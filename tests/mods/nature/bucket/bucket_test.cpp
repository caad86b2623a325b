/*
 * Drives a player with a bucket in hand against nodes of a small test world and checks both the
 * node afterwards and the item left in the hand. The fixture loads the mods, joins Anna and offers
 * helpers for scooping, pouring and protecting a position. A test lays out its nodes, gives Anna a
 * pile, and then uses or right-clicks a node face. Creative mode and protection are switched by
 * replacing functions in the game's operations, and such a replacement lasts for the rest of that
 * test, since each test builds its own world.
 */
#include "mods/nature/bucket/bucket.hpp"

#include <gmock/gmock.h>

#include "builtin/game/handlers.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "builtin/game/registration.hpp"
#include "mods/player/player_api/player_api.hpp"
#include "mods/world/default/default_mod.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char water[] = "default:water_source";
constexpr char water_bucket[] = "bucket:bucket_water";

/// A stand-in for the cow, which fills the bucket in the clicker's hand itself.
class Cow : public Entity {
 public:
  explicit Cow(Game& game) : game_(game) {}

  void handle_entity_right_click(PlayerHandle clicker) override {
    clicker.player_set_wielded_pile(game_.items.make_item_pile("bucket:bucket_milk"));
  }

 private:
  Game& game_;
};

/// The base world with buckets, Anna at the origin and a pool of water beside her.
class BucketTest : public testing::Test {
 protected:
  explicit BucketTest(bool multiplayer = false)
      : world({.mods =
                   [](ModLoader& mods) {
                     mods.load<DefaultMod>("default");
                     mods.load<PlayerApi>("player_api", nullptr);
                     mods.load<Bucket>("bucket");
                     mods.load("test", [](Game& game) {
                       // The leading colon is not part of the name: the cow is spawned later as
                       // "test:cow".
                       define_entity(game, ":test:cow",
                                     {.make_entity = [](Game& owner) { return std::make_unique<Cow>(owner); }});
                     });
                   },
               .multiplayer = multiplayer}) {}

  /// Uses the wielded bucket on the top of the node.
  void take(NodePos pos) { anna.use(AimTarget::at_node(pos, pos.above())); }
  /// Right-clicks the face of the node that looks towards `from`.
  void pour(NodePos pos, NodePos from) { anna.client().right_click(AimTarget::at_node(pos, from)); }

  void protect(NodePos pos) {
    // Replaces the whole check for every player, so a second call opens the position protected by
    // the first. The position is captured by value because the function outlives this call.
    world.game().operations.position_protected = [pos](NodePos asked, std::string_view) { return asked == pos; };
  }

  // Must stay above `anna`, whose initialiser joins through it.
  TestWorld world;
  TestPlayer& anna = world.join("anna");
  const NodePos pool{2, 0, 0};
};

class MultiplayerBucketTest : public BucketTest {
 protected:
  MultiplayerBucketTest() : BucketTest(true) {}
};

TEST_F(BucketTest, ABucketCarriesWaterFromAPoolToTheField) {
  constexpr char steel[] = "default:steel_ingot";
  EXPECT_EQ(anna.craft({steel, "", steel, "", steel, ""}), empty_bucket);
  world.put(pool, water);
  anna.hold(empty_bucket);

  take(pool);
  EXPECT_EQ(anna.wielded(), water_bucket);
  EXPECT_EQ(world.name_at(pool), "air");

  world.put({4, 0, 0}, "default:dirt");
  // Dirt does not give way to liquid, so the water goes into the cell on the clicked side, (4, 1,
  // 0).
  pour({4, 0, 0}, {4, 1, 0});
  EXPECT_EQ(world.name_at({4, 1, 0}), water);
  EXPECT_EQ(anna.wielded(), empty_bucket);
}

TEST_F(BucketTest, FillingOneBucketOfAStackPutsItAsideOrOnTheGround) {
  world.put(pool, water);
  // With five in hand the filled bucket cannot take the stack's place: one is split off and
  // filled, and four stay wielded.
  anna.hold("bucket:bucket_empty 5");
  take(pool);
  EXPECT_EQ(anna.wielded(), "bucket:bucket_empty 4");
  EXPECT_EQ(anna.count(water_bucket), 1);

  // Starts at 1 to spare the stack in hand. Every other slot, including the one with the first
  // filled bucket, becomes cobble, so the second one has nowhere to go but the ground.
  for (int slot = 1; slot < anna.inventory().inv_list_size("main"); ++slot) {
    anna.inventory().inv_set_slot("main", slot, world.pile("default:cobble"));
  }
  world.put(pool, water);
  take(pool);
  EXPECT_EQ(anna.wielded(), "bucket:bucket_empty 3");
  EXPECT_THAT(world.dropped_items(), ElementsAre(water_bucket));
}

TEST_F(BucketTest, WhatABucketTakesDependsOnTheLiquid) {
  const struct {
    std::vector<std::pair<NodePos, std::string_view>> scene;
    std::string_view filled;
    // What the pool cell holds after the use. A lone river source is taken away, but with a second
    // source diagonally next to it, at (3, 1, 1), the bucket fills and the cell is still a source.
    std::string_view left;
  } cases[] = {
      {{{{2, 0, 0}, "default:river_water_source"}}, "bucket:bucket_river_water", "air"},
      {{{{2, 0, 0}, "default:river_water_source"}, {{3, 1, 1}, "default:river_water_source"}},
       "bucket:bucket_river_water",
       "default:river_water_source"},
      {{{{2, 0, 0}, "default:water_source_poured"}}, water_bucket, "air"},
      {{{{2, 0, 0}, "default:lava_source"}}, "bucket:bucket_lava", "air"},
      {{{{2, 0, 0}, "default:water_flowing"}}, empty_bucket, "default:water_flowing"},
      {{{{2, 0, 0}, "default:dirt"}}, empty_bucket, "default:dirt"},
  };
  for (const auto& [scene, filled, left] : cases) {
    SCOPED_TRACE(scene.front().second);
    // Clears everything within two cells, so that the extra source at (3, 1, 1) does not stand
    // beside the later scenes.
    world.fill(NodeArea::around(pool, 2), "air");
    for (const auto& [pos, name] : scene) world.put(pos, name);
    anna.hold(empty_bucket);
    take(pool);
    EXPECT_EQ(anna.wielded(), filled);
    EXPECT_EQ(world.name_at(pool), left);
  }
}

TEST_F(BucketTest, ACreatureFillsTheBucketItself) {
  const ObjectHandle cow = world.game().objects.spawn_entity({1, 0, 1}, "test:cow");
  anna.hold(empty_bucket);
  // This is a use, while the cow hands out milk only when right-clicked, so the bucket has to pass
  // its use on to the object.
  anna.use(AimTarget::at_object(cow));
  EXPECT_EQ(anna.wielded(), "bucket:bucket_milk");
}

TEST_F(BucketTest, AProtectedPlaceKeepsItsLiquidAndTakesNone) {
  std::vector<std::string> violations;
  world.game().handlers.add_protection_violation_handler(
      [&](NodePos, std::string_view name) { violations.emplace_back(name); });
  world.put(pool, water);
  protect(pool);
  anna.hold(empty_bucket);
  take(pool);
  EXPECT_EQ(anna.wielded(), empty_bucket);
  EXPECT_EQ(world.name_at(pool), water);
  EXPECT_TRUE(world.logged("anna tried to take default:water_source at protected position (2,0,0) with a bucket"));

  world.put({4, 0, 0}, "default:dirt");
  // Opens the pool again and closes the cell the water would run into. The clicked dirt itself is
  // unprotected, so the refusal has to come from the destination.
  protect({4, 1, 0});
  anna.hold(water_bucket);
  pour({4, 0, 0}, {4, 1, 0});
  EXPECT_EQ(anna.wielded(), water_bucket);
  EXPECT_EQ(world.name_at({4, 1, 0}), "air");
  // One report for the refused scoop and one for the refused pour.
  EXPECT_THAT(violations, ElementsAre("anna", "anna"));
}

TEST_F(BucketTest, CreativePlayersKeepTheirFullBucketAndEveryoneElseGetsItBackEmpty) {
  world.put({4, 0, 0}, "default:dirt");
  anna.hold(water_bucket);
  world.game().operations.creative_for = [](std::string_view) { return true; };
  pour({4, 0, 0}, {4, 1, 0});
  EXPECT_EQ(world.name_at({4, 1, 0}), water);
  EXPECT_EQ(anna.wielded(), water_bucket);

  // The grass replaces the water just poured, so water here again shows that the pour went into
  // the clicked cell and not into (4, 2, 0) above it.
  world.put({4, 1, 0}, "default:grass");
  pour({4, 1, 0}, {4, 2, 0});
  EXPECT_EQ(world.name_at({4, 1, 0}), water) << "a replaceable node gives way to the pour";
}

TEST_F(MultiplayerBucketTest, HighUpOnlyServerHoldersPourFreely) {
  // Everyone is creative, yet the rows without "server" that succeed still end with an empty
  // bucket; only the row with it keeps a full one.
  world.game().operations.creative_for = [](std::string_view) { return true; };
  const struct {
    std::string_view bucket;
    /// The pointed node, with the pour going to its +x side.
    int pointed_y;
    // Puts cobble right under the target. Water at 9 without it is refused, while at 20 with it
    // the "_poured" kind of source appears; at 65 even ground does not help.
    bool ground_below;
    bool server;
    std::string_view poured;
    std::vector<std::string> chat;
    std::string_view held;
  } cases[] = {
      {water_bucket, 8, false, false, water, {}, empty_bucket},
      {water_bucket, 9, false, false, "air", {"Too much liquid is bad, right?"}, water_bucket},
      {water_bucket, 20, true, false, "default:water_source_poured", {}, empty_bucket},
      {"bucket:bucket_river_water", 20, true, false, "default:river_water_source_poured", {}, empty_bucket},
      {water_bucket, 65, true, false, "air", {"Too much liquid is bad, right?"}, water_bucket},
      {"bucket:bucket_lava", 9, true, false, "air", {"Too much Lava is bad, right?"}, "bucket:bucket_lava"},
      {"bucket:bucket_lava", 20, true, true, "default:lava_source", {}, "bucket:bucket_lava"},
  };
  for (const auto& [bucket, pointed_y, ground_below, server, poured, chat, held] : cases) {
    SCOPED_TRACE(testing::Message() << bucket << " at " << pointed_y);
    const NodePos pointed{0, pointed_y, 3};
    const NodePos target = pointed + NodePos{1, 0, 0};
    world.fill(NodeArea::around(target, 1), "air");
    world.put(pointed, "default:cobble");
    if (ground_below) world.put(target.below(), "default:cobble");
    // The privilege is not taken back, so a row that needs it has to come after all the rows that
    // don't.
    if (server) anna.grant("server");
    // Follows the row's height, staying two nodes from the clicked one and outside the cleared
    // cells.
    anna.go(pointed + NodePos{0, 0, -2});
    // Drops the messages of earlier rows, because the chat is compared as a whole list.
    anna.events.clear();
    anna.hold(bucket);
    pour(pointed, target);
    EXPECT_EQ(world.name_at(target), poured);
    EXPECT_EQ(anna.chat(), chat);
    EXPECT_EQ(anna.wielded(), held);
  }
}

TEST_F(BucketTest, LavaBurnsAMinuteAndMilkIsDrunkFromTheBucket) {
  const CraftResult fuel = world.game().crafts.evaluate_recipe(CraftMethod::burnable, world.pile("bucket:bucket_lava"));
  EXPECT_EQ(fuel.seconds, 60);
  ASSERT_THAT(fuel.leftovers, testing::SizeIs(1));
  EXPECT_EQ(fuel.leftovers.front().pile_to_text(), empty_bucket);

  // An alias: the pile reads back under the bucket mod's own name.
  anna.hold("mobs:bucket_milk");
  EXPECT_EQ(anna.wielded(), "bucket:bucket_milk");
  anna.use();
  EXPECT_EQ(anna.wielded(), empty_bucket);
}

}  // namespace
}  // namespace terravox
