/*
 * Plans villages from fixed seeds on one flat layer of grass and checks the plans for size,
 * quotas, spacing, ground height and repeatability. The fixture lays the ground before a test body
 * runs, and every plan is drawn afresh from its seed around the same centre. The last test needs
 * no world: it asks the spacing rule about points near a plan made by hand.
 */
#include "mods/creatures/villages/planning/site_planner.hpp"

#include <cmath>

#include "tests/mods/creatures/villages/village_scene.hpp"

namespace terravox {
namespace {

/// Open grassland far wider than the widest ring.
class SitePlannerTest : public VillageScene {
 protected:
  SitePlannerTest() { world.fill({{-130, 0, -130}, {130, 0, 130}}, "default:dirt_with_grass"); }

  SitePlan plan_with_seed(std::uint64_t seed) {
    // A new generator for each call makes the plan depend on the seed and the ground alone, so two
    // calls with one seed can be compared.
    SeededRandom draws(seed);
    return plan_village(game, centre, draws, kept);
  }

  const Surface centre{{0, 0, 0}, "default:dirt_with_grass"};
};

int count_of(const SitePlan& plan, std::string_view name) {
  return static_cast<int>(
      std::ranges::count_if(plan.buildings, [&](const auto& b) { return b.building->name == name; }));
}

TEST_F(SitePlannerTest, OpenLandGetsTheDrawnCountWithinQuotasAndSpacing) {
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    const SitePlan plan = plan_with_seed(seed);
    ASSERT_GE(plan.building_goal, 10);
    ASSERT_LE(plan.building_goal, 25);
    EXPECT_EQ(static_cast<int>(plan.buildings.size()), plan.building_goal);
    EXPECT_EQ(plan.townhall().pos, centre.pos);
    EXPECT_EQ(plan.townhall().building->name, "townhall");
    EXPECT_EQ(count_of(plan, "townhall"), 1);

    // Each kind stops once its count has reached its share: with 21 buildings a tenth allows a third garden.
    for (const BuildingEntry& entry : building_table().subspan(1)) {
      const int count = count_of(plan, entry.name);
      if (count > 0) {
        // Tests the count before the last building was added, in whole numbers to avoid rounding.
        // With a quota of 100 thousandths and a goal of 21 the limit is 2100: three gardens give
        // 2000 and pass, four give 3000 and fail.
        EXPECT_LT((count - 1) * 1000, entry.quota_thousandths * plan.building_goal) << entry.name;
      }
    }
    for (std::size_t a = 0; a < plan.buildings.size(); ++a) {
      const PlannedBuilding& first = plan.buildings[a];
      EXPECT_EQ(first.pos.y, 0);
      EXPECT_EQ(first.surface_node, "default:dirt_with_grass");
      // Starting after the first index visits each pair once and never compares a building with
      // itself.
      for (std::size_t b = a + 1; b < plan.buildings.size(); ++b) {
        const PlannedBuilding& second = plan.buildings[b];
        const double apart = std::hypot(first.pos.x - second.pos.x, first.pos.z - second.pos.z);
        // The larger of the two spacings counts, whichever building was placed first.
        EXPECT_GE(apart, std::max(first.building->spacing, second.building->spacing));
      }
    }
  }
}

TEST_F(SitePlannerTest, TheSameDrawsGiveTheSamePlan) {
  const SitePlan first = plan_with_seed(9);
  const SitePlan again = plan_with_seed(9);
  ASSERT_EQ(first.buildings.size(), again.buildings.size());
  for (std::size_t index = 0; index < first.buildings.size(); ++index) {
    EXPECT_EQ(first.buildings[index].pos, again.buildings[index].pos);
    // This compares addresses, so both plans have to point at the same table entry.
    EXPECT_EQ(first.buildings[index].building, again.buildings[index].building);
    EXPECT_EQ(first.buildings[index].rotation, again.buildings[index].rotation);
  }
}

TEST_F(SitePlannerTest, RingPointsWithoutSurfaceLeaveTheTownhallAlone) {
  // Overwrites the grass laid by the fixture. The centre is handed to the planner as a ready
  // surface, so the townhall still gets its place.
  world.fill({{-130, 0, -130}, {130, 0, 130}}, "default:water_source");
  const SitePlan plan = plan_with_seed(3);
  ASSERT_EQ(plan.buildings.size(), 1U);
  EXPECT_EQ(plan.townhall().building->name, "townhall");
}

TEST(SiteSpacingTest, ADistanceEqualToEitherSpacingIsFarEnough) {
  const SitePlan empty;
  EXPECT_TRUE(keeps_spacing(empty, {0, 0, 0}, 100));

  // The rows hold for a lamp spacing above 9 and at most 10. The point (6, 8) lies exactly 10
  // away, so it passes a spacing of 10 and fails 11, and the height of 50 in the first row does
  // not count.
  const SitePlan plan{{{{0, 0, 0}, find_building("lamp"), SchematicRotation::none, ""}}, 2};
  const struct {
    NodePos pos;
    int spacing;
    bool keeps;
  } cases[] = {
      {{10, 50, 0}, 10, true}, {{9, 0, 0}, 5, false},  {{6, 0, 8}, 10, true},
      {{6, 0, 8}, 11, false},  {{11, 0, 0}, 11, true}, {{0, 0, -10}, 3, true},
  };
  for (const auto& point : cases) {
    EXPECT_EQ(keeps_spacing(plan, point.pos, point.spacing), point.keeps) << point.pos.x << " " << point.pos.z;
  }
}

}  // namespace
}  // namespace terravox
