#include "builtin/game/operations.hpp"
#include "tests/mods/creatures/creature_test.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char empty_aquarium[] = "mobs_water:aquarium_empty";
constexpr char small_fish[] = "mobs_water:fish_small";
constexpr char empty_bucket[] = "bucket:bucket_empty";
constexpr char placed_text[] = "Aquarium\nOwned by Ann\nClick a \"Fish in Bucket\" to settle a Fish";
constexpr NodePos spot{2, 0, 0};

class AquariumTest : public CreatureTest {
 protected:
  void place_aquarium_with_fish() {
    ann().place(empty_aquarium, spot);
    ann().hold(small_fish);
    ann().right_click(spot);
  }
};

TEST_F(AquariumTest, AFishIsSettledTakenOutAndFreedWhenItsAquariumIsDug) {
  start({.multiplayer = true});
  const std::string glass = "default:glass";
  EXPECT_EQ(ann().craft({glass, "", glass, glass, "ocean:posidonia", glass, glass, "default:sand", glass}),
            empty_aquarium);

  ann().place(empty_aquarium, spot);
  EXPECT_EQ(world().meta(spot, "owner"), "Ann");
  EXPECT_EQ(world().meta(spot, "hover_text"), placed_text);

  TestPlayer& bob = world().join("Bob");
  bob.go({1, 0, 1});
  bob.hold(small_fish);
  bob.right_click(spot);
  EXPECT_EQ(world().name_at(spot), "mobs_water:aquarium_fish_small");
  EXPECT_EQ(world().meta(spot, "hover_text"), "Aquarium\nOwned by Bob");
  EXPECT_EQ(world().meta(spot, "owner"), "Ann");
  EXPECT_EQ(bob.wielded(), empty_bucket);

  ann().hold(empty_bucket);
  ann().right_click(spot);
  EXPECT_EQ(world().name_at(spot), empty_aquarium);
  EXPECT_EQ(world().meta(spot, "hover_text"), placed_text);
  EXPECT_EQ(ann().count(small_fish), 1);
  EXPECT_EQ(ann().wielded(), "");

  ann().hold(small_fish);
  ann().use(AimTarget::at_node(spot, spot.above()));
  ann().events.clear();
  ann().hold("");
  ASSERT_TRUE(ann().dig(spot));
  world().step();
  EXPECT_EQ(world().name_at(spot), "air");
  EXPECT_THAT(world().dropped_items(), IsEmpty());
  EXPECT_THAT(world().entities(small_fish), SizeIs(1));
  EXPECT_THAT(ann().chat(), ElementsAre("You forgot about your Fish!", "Pick up the Fish with a \"Empty Bucket\""));
}

TEST_F(AquariumTest, AFishThatFindsNoRoomFallsOnTopOfTheAquarium) {
  start();
  place_aquarium_with_fish();
  for (int slot = 1; slot < ann().inventory().inv_list_size("main"); ++slot) {
    ann().inventory().inv_set_slot("main", slot, world().pile("default:dirt 99"));
  }
  ann().hold("bucket:bucket_empty 2");
  ann().right_click(spot);
  EXPECT_EQ(world().name_at(spot), empty_aquarium);
  EXPECT_EQ(ann().wielded(), empty_bucket);
  EXPECT_THAT(world().dropped_items(), ElementsAre(small_fish));
}

TEST_F(AquariumTest, ProtectionKeepsTheFishInAndAnythingButABucketDoesNothing) {
  start();
  place_aquarium_with_fish();
  ann().hold("default:dirt");
  ann().right_click(spot);
  EXPECT_EQ(world().name_at(spot), "mobs_water:aquarium_fish_small");

  game().operations.position_protected = [](NodePos, std::string_view) { return true; };
  ann().hold(empty_bucket);
  ann().right_click(spot);
  EXPECT_EQ(world().name_at(spot), "mobs_water:aquarium_fish_small");
  EXPECT_EQ(ann().wielded(), empty_bucket);
  EXPECT_EQ(ann().count(small_fish), 0);
}

TEST_F(AquariumTest, AtTheMobLimitAnAquariumWithAFishIsNotDug) {
  start({.settings = {{"mob_active_limit", "1"}}});
  place_aquarium_with_fish();
  add("mobs_water:squid", {5, 0, 0});
  ann().hold("");
  ann().events.clear();
  EXPECT_FALSE(ann().dig(spot));
  EXPECT_EQ(world().name_at(spot), "mobs_water:aquarium_fish_small");
  EXPECT_THAT(ann().chat(), ElementsAre(testing::StartsWith("Active Mob Limit Reached!")));
}

TEST_F(AquariumTest, AnAquariumFallsOnlyInASinglePlayerGame) {
  for (const bool multiplayer : {false, true}) {
    start({.multiplayer = multiplayer});
    world().put(spot, "default:dirt");
    ann().place(empty_aquarium, spot.above());
    ann().dig(spot);
    world().step(10);
    EXPECT_EQ(world().name_at(spot.above()), multiplayer ? empty_aquarium : "air") << multiplayer;
  }
}

}  // namespace
}  // namespace terravox
