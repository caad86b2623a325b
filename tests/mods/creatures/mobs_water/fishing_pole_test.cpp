#include "tests/mods/creatures/creature_test.hpp"

namespace terravox {
namespace {

constexpr char empty_bucket[] = "bucket:bucket_empty";
constexpr char pole[] = "default:pole";
constexpr NodePos water{3, 0, 0};
constexpr int casting_wear = 1008;

class FishingPoleTest : public CreatureTest {
 protected:
  int live_fish() { return ann().count("mobs_water:fish_small") + ann().count("mobs_water:fish_medium"); }

  /// Casts with a new pole each time, until the condition holds.
  int cast_until(const std::function<bool()>& condition) {
    int casts = 0;
    while (!condition() && casts < 200) {
      ann().hold(pole);
      ann().use(AimTarget::at_node(water, water.above()));
      EXPECT_EQ(ann().handle().player_wielded_pile().pile_wear(), casting_wear);
      ++casts;
    }
    return casts;
  }
};

TEST_F(FishingPoleTest, ACastCatchesALiveFishWhileThereIsAnEmptyBucketAndARawOneAfter) {
  start();
  world().put(water, "default:water_source");
  ann().give(empty_bucket);
  EXPECT_LT(cast_until([&] { return live_fish() == 1; }), 200);
  EXPECT_EQ(ann().count(empty_bucket), 0);

  EXPECT_LT(cast_until([&] { return ann().count("default:fish_raw") == 1; }), 200);
  EXPECT_EQ(live_fish(), 1);
}

TEST_F(FishingPoleTest, OnlyAWaterSourceIsFishedAndOnlyItWearsThePole) {
  start();
  world().put(water, "default:water_flowing");
  ann().hold(pole);
  for (int cast = 0; cast < 50; ++cast) {
    ann().use(AimTarget::at_node(water, water.above()));
    ann().use(AimTarget::at_node(water.below(), water));
  }
  EXPECT_EQ(ann().handle().player_wielded_pile().pile_wear(), 0);
  EXPECT_EQ(ann().count("default:fish_raw"), 0);
}

}  // namespace
}  // namespace terravox
