#include "builtin/game/operations.hpp"
#include "tests/mods/creatures/creature_test.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char small_fish[] = "mobs_water:fish_small";
constexpr char empty_bucket[] = "bucket:bucket_empty";
constexpr NodePos water{3, 0, 0};
/// The floor under the water, pointed at from above.
const AimTarget at_water = AimTarget::at_node(water.below(), water);

class FishTest : public CreatureTest {
 protected:
  void fill_main_but_the_hand() {
    for (int slot = 1; slot < ann().inventory().inv_list_size("main"); ++slot) {
      ann().inventory().inv_set_slot("main", slot, world().pile("default:dirt 99"));
    }
  }
};

TEST_F(FishTest, AnEmptyBucketInTheHandOrInTheNextSlotCatchesAFish) {
  start();
  Mob& first = add(small_fish, {3, 0, 0});
  ann().hold("default:torch");
  ann().inventory().inv_set_slot("main", 1, world().pile(empty_bucket));
  click(first);
  EXPECT_FALSE(first.exists());
  EXPECT_EQ(ann().count(small_fish), 1);
  EXPECT_EQ(ann().count(empty_bucket), 0);
  EXPECT_EQ(ann().wielded(), "default:torch");

  Mob& second = add("mobs_water:fish_medium", {3, 0, 1});
  click(second);
  EXPECT_TRUE(second.exists());

  ann().hold(empty_bucket);
  ann().use(AimTarget::at_object(second.object()));
  EXPECT_FALSE(second.exists());
  world().step();
  EXPECT_THAT(world().entities("mobs_water:fish_medium"), IsEmpty());
  EXPECT_EQ(ann().count("mobs_water:fish_medium"), 1);
  EXPECT_EQ(ann().count(empty_bucket), 0);
}

TEST_F(FishTest, AFishThatFindsNoRoomFallsWhereItSwam) {
  start();
  fill_main_but_the_hand();
  ann().hold("bucket:bucket_empty 2");
  Mob& fish = add(small_fish, {3, 0, 0});
  const Vec3 where = fish.position();
  click(fish);
  const std::vector<ObjectHandle> dropped = world().entities("__builtin:item");
  ASSERT_EQ(dropped.size(), 1U);
  EXPECT_DOUBLE_EQ(dropped.front().obj_position().y, where.y + 0.5);
  EXPECT_THAT(world().dropped_items(), ElementsAre(small_fish));
  EXPECT_EQ(ann().wielded(), empty_bucket);
  EXPECT_FALSE(fish.exists());
}

TEST_F(FishTest, AFishIsLetGoOnlyIntoAWaterSource) {
  start();
  world().put(water, "default:water_source");
  ann().hold(small_fish);
  ann().right_click(NodePos{4, -1, 0});
  ann().use();
  EXPECT_EQ(ann().wielded(), small_fish);
  EXPECT_THAT(world().entities(small_fish), IsEmpty());

  ann().client().right_click(at_water);
  EXPECT_EQ(ann().wielded(), empty_bucket);
  EXPECT_THAT(world().entities(small_fish), SizeIs(1));

  world().put({3, 0, 2}, "default:river_water_source_poured");
  ann().hold(small_fish);
  ann().use(AimTarget::at_node({3, -1, 2}, {3, 0, 2}));
  EXPECT_EQ(ann().wielded(), empty_bucket);
  EXPECT_THAT(world().entities(small_fish), SizeIs(2));
}

TEST_F(FishTest, AtTheMobLimitTheFishStaysInItsBucket) {
  start({.settings = {{"mob_active_limit", "1"}}});
  add("mobs_water:squid", {5, 0, 0});
  world().put(water, "default:water_source");
  ann().hold(small_fish);
  ann().client().right_click(at_water);
  world().step();
  EXPECT_EQ(ann().wielded(), small_fish);
  EXPECT_THAT(world().entities(small_fish), IsEmpty());
}

TEST_F(FishTest, ProtectionKeepsTheFishInItsBucket) {
  start();
  world().put(water, "default:water_source");
  game().operations.position_protected = [](NodePos, std::string_view) { return true; };
  ann().hold(small_fish);
  ann().client().right_click(at_water);
  EXPECT_EQ(ann().wielded(), small_fish);
  EXPECT_THAT(world().entities(small_fish), IsEmpty());
}

}  // namespace
}  // namespace terravox
