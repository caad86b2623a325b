/*
 * Follows dropped items through their life in a test world: they merge, slide, drift, burn,
 * expire, and are collected by the magnet or by a punch. Items are dropped at chosen places,
 * mostly at x 9, away from ann at the origin, so that she doesn't collect them. Several tests also
 * set an item's age or call its merge directly, to reach a state without waiting for it. The last
 * tests cover the text in which an item is saved, including older and damaged forms.
 */
#include "builtin/game/entities/dropped_item.hpp"

#include "platform/game_hooks.hpp"
#include "support/records/value_text.hpp"
#include "tests/builtin/item_play.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void define_content(Game& game) {
  game.items.define_node("test:ice", {.item = {.group_ratings = {{"slippery", 1}}}});
  // The rating is 0, yet items burn in it: being in the group is what counts.
  game.items.define_node("test:lava", {.item = {.group_ratings = {{"lava", 0}}}, .is_solid = false});
}

class DroppedItemTest : public testing::Test, protected ItemPlay {
 protected:
  // The lifetime of 30 s is what the expiry test counts on, and the world is on disk so that it
  // can be restarted.
  DroppedItemTest()
      : ItemPlay(define_content, {.settings = {{"item_entity_ttl", "30"}}, .multiplayer = true, .on_disk = true}) {}

  ObjectHandle drop(Vec3 position, std::string_view item) {
    return game().objects.drop_item_at(position, world.pile(item));
  }

  /// Steps until Ann's magnet has claimed a fresh item.
  ObjectHandle claimed_item() {
    const ObjectHandle object = drop({1, 0, 0}, "fixture:cobble 5");
    // Puts the item past the age below which the magnet leaves it alone.
    object.entity_as<DroppedItem>()->age = 1;
    // A step shorter than the item's flight, so that the pickup is left under way.
    for (int tick = 0; tick < 10 && !object.entity_as<DroppedItem>()->collectioner; ++tick) {
      game().platform.hooks.on_step(0.001);
    }
    EXPECT_TRUE(object.entity_as<DroppedItem>()->collectioner);
    return object;
  }
};

TEST_F(DroppedItemTest, DroppedPilesMergeSurviveARestartAndExpire) {
  for (const std::string_view item : {"fixture:cobble 30", "fixture:cobble 20"}) {
    ann.go({0, 0, 0});
    ann.hold(item);
    ann.client().drop_wielded();
    EXPECT_EQ(ann.wielded(), "");
    // Steps out of the magnet's reach, so that the pile stays on the ground.
    ann.go({-9, 0, -9});
    world.run_for(2s);
  }
  EXPECT_THAT(world.dropped_items(), ElementsAre("fixture:cobble 50"));

  world.restart();
  world.join("ann");
  world.run_for(28s);
  // The older drop would be 32 s old by now, past its 30 s, so the merged pile counts from a later
  // moment. Two seconds more end it, as its age was saved with it.
  ASSERT_THAT(world.dropped_items(), ElementsAre("fixture:cobble 50"));
  EXPECT_EQ(world.entities(dropped_item_type)[0].entity_as<DroppedItem>()->dropped_by, "ann");
  world.run_for(2s);
  EXPECT_THAT(world.dropped_items(), IsEmpty());
}

TEST_F(DroppedItemTest, PilesThatOverflowDifferOrAreOfOneAgeStayApart) {
  drop({9, 0, 0}, "fixture:dirt 40");
  drop({9, 0, 3}, "fixture:dirt");
  drop({9, 0, 6}, "fixture:dirt");
  drop({9, 0, 6}, "fixture:dirt");
  // Gives the earlier items a different age from the two that follow, so that only the limit of
  // 64, as 40 and 40 make 80, or the other item keeps those pairs apart. The two at z 6 stay of
  // one age.
  world.step();
  drop({9, 0, 0}, "fixture:dirt 40");
  drop({9, 0, 3}, "fixture:glass");
  world.run_for(2s);
  EXPECT_EQ(world.dropped_items().size(), 6U);
}

TEST_F(DroppedItemTest, PilesThatCouldNotMergeDoOnceOneOfThemChanges) {
  drop({9, 0, 0}, "fixture:dirt 60");
  world.step();
  const ObjectHandle second = drop({9, 0, 0}, "fixture:dirt 60");
  world.run_for(2s);
  ASSERT_EQ(world.dropped_items().size(), 2U);

  // 60 and 4 make exactly one full pile. The change must bring the merge back, which both items
  // had given up on.
  second.entity_as<DroppedItem>()->set_item(world.pile("fixture:dirt 4"));
  world.run_for(1s);
  EXPECT_THAT(world.dropped_items(), ElementsAre("fixture:dirt 64"));
}

TEST_F(DroppedItemTest, AFailedDropKeepsThePile) {
  ItemPile pile = world.pile("fixture:dirt 3");
  // The hand is beyond the edge of the world, though the feet are not.
  EXPECT_FALSE(game().operations.drop_item_stack(pile, ann.handle(), {0, world_limit - 0.5, 0}));
  // The caller keeps the pile whole when the object could not be made.
  EXPECT_EQ(pile.pile_count(), 3);
}

TEST_F(DroppedItemTest, ItSlidesOnIceAndStopsAtOnceOnStone) {
  world.fill({{5, -1, 0}, {12, -1, 0}}, "test:ice");
  const ObjectHandle on_ice = drop({6, 0, 0}, "fixture:dirt");
  const ObjectHandle on_stone = drop({6, 0, 3}, "fixture:dirt");
  // Both items come to rest first, so the push below also shows that a resting item notices its
  // new velocity.
  world.run_for(1s);
  on_ice.obj_set_velocity({1, 0, 0});
  on_stone.obj_set_velocity({1, 0, 0});
  world.step();
  EXPECT_DOUBLE_EQ(on_ice.obj_acceleration().x, -0.8);
  // On stone the whole velocity is gone after one step, while the ice only slows the item, over
  // about one node.
  EXPECT_EQ(on_stone.obj_velocity(), Vec3{});

  world.run_for(3s);
  EXPECT_EQ(on_ice.obj_velocity(), Vec3{});
  EXPECT_NEAR(on_ice.obj_position().x, 7, 0.1);

  // Takes the ground from under a resting item, which must notice it and fall.
  world.put({6, -1, 3}, "air");
  world.run_for(1s);
  EXPECT_LT(on_stone.obj_position().y, -1);
}

TEST_F(DroppedItemTest, ItDriftsDownstreamBurnsInLavaAndEscapesFromStone) {
  world.put({12, 0, 12}, "fixture:water_source");
  // Gives the water time to flow out to x 15, where the current leads away from the source.
  world.run_for(8s);
  const ObjectHandle drifting = drop({15, -0.3, 12}, "fixture:dirt");
  world.put({-5, 0, 0}, "test:lava");
  const ObjectHandle burning = drop({-5, 0, 0}, "fixture:dirt");
  // This item is inside the top layer of the ground and is lifted out; the next one is too deep to
  // have a free side.
  const ObjectHandle shallow = drop({-9, -1, 0}, "fixture:dirt");
  const ObjectHandle buried = drop({-9, -5, 0}, "fixture:dirt");
  world.step();
  EXPECT_EQ(drifting.obj_velocity().with_y(0), (Vec3{1, 0, 0}));
  EXPECT_FALSE(burning);
  EXPECT_TRUE(ann.heard("default_cool_lava"));
  EXPECT_EQ(shallow.obj_position(), (Vec3{-9, 0, 0}));

  world.put({-8, -5, 0}, "air");
  world.run_for(1s);
  // A side that opens later doesn't draw the buried item out.
  EXPECT_EQ(buried.obj_position().x, -9);
}

TEST_F(DroppedItemTest, APunchTakesWhatFitsWhereTheMagnetTakesNothing) {
  ann.inventory().inv_replace_list("main", std::vector(36, world.pile("fixture:pick")));
  // The one slot that isn't taken by a pick has room for 4 of the 10 dirt. The magnet leaves a
  // pile that doesn't fit as a whole, but a punch takes those 4 and leaves 6.
  ann.inventory().inv_set_slot("main", 3, world.pile("fixture:dirt 60"));
  const ObjectHandle item = drop({1, 0, 0}, "fixture:dirt 10");
  world.run_for(2s);
  EXPECT_EQ(ann.count("fixture:dirt"), 60);

  ann.punch(item);
  EXPECT_EQ(ann.count("fixture:dirt"), 64);
  EXPECT_THAT(world.dropped_items(), ElementsAre("fixture:dirt 6"));
  // A strike by nobody hands the item to no one and removes it.
  item.obj_strike({});
  EXPECT_FALSE(item);
}

TEST_F(DroppedItemTest, AClaimedItemCanBeNeitherPunchedNorMerged) {
  const ObjectHandle claimed = claimed_item();
  auto& fresh = *drop({9, 0, 0}, "fixture:cobble").entity_as<DroppedItem>();
  // The claim holds from both sides, or the count could change while the pile is on its way to
  // ann.
  EXPECT_FALSE(fresh.try_merge_with(*claimed.entity_as<DroppedItem>()));
  EXPECT_FALSE(claimed.entity_as<DroppedItem>()->try_merge_with(fresh));
  claimed.obj_strike({ann.handle()});
  EXPECT_EQ(ann.count("fixture:cobble"), 0);

  world.run_for(1s);
  EXPECT_EQ(ann.count("fixture:cobble"), 5);
  EXPECT_THAT(world.dropped_items(), ElementsAre("fixture:cobble"));
}

TEST_F(DroppedItemTest, AnInterruptedPickupNeitherMakesNorLosesItems) {
  // The object goes away before the flight ends, so its 5 cobble must not reach the inventory.
  claimed_item().obj_despawn();
  world.run_for(1s);
  EXPECT_EQ(ann.count("fixture:cobble"), 0);

  TestPlayer& bob = world.join("bob");
  // Keeps bob out of reach, so that it is ann who claims the item and then leaves. The claim must
  // end with her, or nobody could collect the pile.
  bob.go({9, 0, 0});
  claimed_item();
  ann.leave();
  world.run_for(1s);
  bob.go({0, 0, 0});
  world.run_for(1s);
  EXPECT_EQ(bob.count("fixture:cobble"), 5);
}

/// The static data is written by hand for speed, and must stay the record that older worlds hold.
TEST_F(DroppedItemTest, StaticDataIsTheSerializedRecord) {
  struct Case {
    std::string_view item;
    double age;
    std::string_view dropped_by;
  };
  // The samples cover a whole and a fractional age, a name that needs escapes, a count above the
  // usual 64, and an age that needs all its digits.
  for (const Case& sample :
       {Case{"fixture:dirt", 0, ""}, Case{"fixture:cobble 5", 12.375, "ann"},
        Case{"fixture:dirt 2", 100000, "a \"quoted\"\nname"}, Case{"fixture:cobble 99", 1e-7 / 3, ""}}) {
    const ObjectHandle object = drop({9, 0, 0}, sample.item);
    auto& item = *object.entity_as<DroppedItem>();
    item.age = sample.age;
    item.dropped_by = sample.dropped_by;
    Value expected = Value::record({{"itemstring", item.pile().pile_to_text()}, {"age", sample.age}});
    // An item that nobody dropped has no such field, rather than an empty one.
    if (!sample.dropped_by.empty()) expected.set("dropped_by", std::string(sample.dropped_by));
    EXPECT_EQ(item.snapshot_static_data(), serialize_value(expected)) << sample.item;
  }
}

TEST_F(DroppedItemTest, OldAndDamagedStaticDataAreBorne) {
  game().objects.spawn_entity({9, 0, 0}, dropped_item_type, "fixture:dirt 4");
  const ObjectHandle damaged = game().objects.spawn_entity({9, 0, 0}, dropped_item_type, "return {itemstring=");
  world.run_for(1s);
  // The damaged item stays as an invisible, empty pile and doesn't merge with the good one in the
  // same place.
  EXPECT_FALSE(damaged.obj_properties().ent_visible);
  EXPECT_THAT(world.dropped_items(), ElementsAre("", "fixture:dirt 4"));
}

}  // namespace
}  // namespace terravox
