/*
 * Drives the picking, eating, spreading and drying of flowers and mushrooms through a player and
 * through single turns of the periodic actions. Most spread tests lay a field or a room around one
 * fixed centre, run an action there by its label and list the flora in the box around it. What a
 * turn sows varies, so they repeat turns and check bounds instead of exact places. Ground, light
 * and crowding decide whether anything is sown, which is why the tests set ground and roof
 * themselves.
 */
#include "tests/mods/nature/nature_test.hpp"

namespace terravox {
namespace {

class FlowersTest : public NatureTest {
 protected:
  FlowersTest() { ann.go(center + NodePos{2, 0, 0}); }

  Flowers& flowers = world.mod<Flowers>();

  /// Green-grass dirt from -reach to +reach around the column, as the ground at y = -1.
  void lay_field(std::string_view ground, int reach = 4) {
    // The centre's x is 0, so the field is square around it. The fill also covers the cell under
    // the centre.
    world.fill({{-reach, -1, center.z - reach}, {reach, -1, center.z + reach}}, ground);
  }

  /// The plants of the group "flora" in the spread box around the centre.
  std::vector<std::string> flora_around() {
    std::vector<std::string> names;
    NodeArea{center - NodePos{4, 4, 4}, center + NodePos{4, 4, 4}}.for_each([&](NodePos pos) {
      const Node node = world.map().read_node(pos);
      if (node.rating("flora") != 0) names.push_back(node.name());
    });
    return names;
  }

  const NodePos center{0, 0, 6};
};

TEST_F(FlowersTest, FlowersArePickedAndGroundIntoDye) {
  // An empty dye means that the flower alone crafts into nothing. Each flower appears once in the
  // table, so its count after the dig is 1 whatever earlier cases left in the inventory.
  const struct {
    std::string_view flower, dye;
  } cases[] = {
      {"flowers:rose", "dye:red 4"},         {"flowers:tulip", "dye:orange 4"},
      {"flowers:orchid", "dye:blue 4"},      {"flowers:allium", "dye:violet 4"},
      {"flowers:rose_white", "dye:white 4"}, {"flowers:dandelion_yellow", "dye:yellow 4"},
      {"flowers:sunflower", "dye:yellow 4"}, {"flowers:rose_pink", ""},
      {"flowers:allium_magenta", ""},
  };
  world.put(center.below(), "default:dirt_with_grass");
  for (const auto& [flower, dye] : cases) {
    world.put(center, flower);
    ASSERT_FALSE(ann.dig(center).refusal) << flower;
    EXPECT_EQ(ann.count(flower), 1) << flower;
    EXPECT_EQ(ann.craft({flower}), dye) << flower;
  }
  EXPECT_EQ(flowers.datas.size(), 26U);
  EXPECT_EQ(flowers.datas.back().name, "sunflower");
}

TEST(SunflowerTest, GivesASeedHalfTheTimeOnlyWhereSunflowersAreGrown) {
  for (const bool with_crops : {false, true}) {
    TestWorld world({.mods =
                         [with_crops](ModLoader& mods) {
                           load_base_world(mods);
                           mods.load<PlayerApi>("player_api", nullptr);
                           mods.load<Flowers>("flowers");
                           // This mod defines nothing; its being loaded is what turns the seeds
                           // on.
                           if (with_crops) mods.load("farming_plants", [](Game&) {});
                         },
                     .settings = {{"node_drop", "false"}}});
    TestPlayer& ann = world.join("ann");
    const NodePos spot{2, 0, 2};
    world.put(spot.below(), "default:dirt_with_grass");
    for (int dig = 0; dig < 40; ++dig) {
      world.put(spot, "flowers:sunflower");
      ann.dig(spot);
    }
    const int seeds = ann.count("farming_plants:seed_sunflower");
    // A dig gives either the flower or a seed, so the two counts add up to the number of digs.
    EXPECT_EQ(ann.count("flowers:sunflower") + seeds, 40) << with_crops;
    if (with_crops) {
      // Even odds over 40 digs average 20 seeds with a deviation of about 3.2, so 8 to 32 leaves
      // nearly four deviations on both sides.
      EXPECT_THAT(seeds, testing::AllOf(testing::Ge(8), testing::Le(32)));
    } else {
      EXPECT_EQ(seeds, 0);
    }
  }
}

TEST_F(FlowersTest, AFlowerFallsOffWhenItsGroundIsDugAway) {
  world.put(center.below(), "default:dirt_with_grass");
  world.put(center, "flowers:tulip_violet");
  ann.dig(center.below());
  EXPECT_EQ(world.name_at(center), "air");
  // The dug dirt goes to the inventory because node_drop is false, while the flower that lost its
  // ground drops into the world.
  EXPECT_THAT(world.dropped_items(), ElementsAre("flowers:tulip_violet"));
}

TEST_F(FlowersTest, MushroomsFeedAndKeepTheirOldNames) {
  ann.handle().obj_set_health(10);
  ann.hold("mushroom:brown_natural 2");
  EXPECT_EQ(ann.wielded(), "flowers:mushroom_brown 2");
  ann.use();
  EXPECT_EQ(ann.handle().obj_health(), 13);
  EXPECT_EQ(ann.wielded(), "flowers:mushroom_brown");

  ann.hold("flowers:mushroom_fertile_red");
  ann.use();
  EXPECT_EQ(ann.handle().obj_health(), 15);
  EXPECT_EQ(game.items.item_group_rating("flowers:mushroom_brown", "food_mushroom"), 1);
  EXPECT_EQ(game.items.item_group_rating("flowers:mushroom_red", "food_mushroom"), 0);
}

TEST_F(FlowersTest, AFlowerSpreadsOntoLitGroundLikeItsOwn) {
  lay_field("default:dirt_with_grass");
  world.put(center, "flowers:rose");
  run_action("Flower spread", center);
  const std::vector<std::string> first = flora_around();
  // The flower at the centre is in the list too, so these bounds mean that one turn sows from one
  // to three new plants.
  EXPECT_GT(first.size(), 1U);
  EXPECT_LE(first.size(), 4U);
  for (const std::string& name : first) EXPECT_EQ(game.items.item_group_rating(name, "flower"), 1) << name;

  // Stops once the box holds eight, the centre included. A turn may add three, so from seven it
  // can end at ten, hence the lower bound below and the comparison with whatever crowd came out.
  for (int turn = 0; turn < 20 && flora_around().size() < 8; ++turn) run_action("Flower spread", center);
  const std::vector<std::string> crowd = flora_around();
  ASSERT_GE(crowd.size(), 8U);
  for (int turn = 0; turn < 20; ++turn) run_action("Flower spread", center);
  EXPECT_EQ(flora_around(), crowd) << "eight plants around are a crowd";
}

TEST_F(FlowersTest, AFlowerNeverCrossesOntoOtherGroundNorSpreadsInTheShade) {
  lay_field("default:dirt_with_dry_grass");
  // This has to follow the field, which would otherwise cover it. The centre then stands on the
  // one cell of green grass, with dry grass all around.
  world.put(center.below(), "default:dirt_with_grass");
  world.put(center, "flowers:houstonia");
  for (int turn = 0; turn < 20; ++turn) run_action("Flower spread", center);
  EXPECT_THAT(flora_around(), ElementsAre("flowers:houstonia"));

  lay_field("default:dirt_with_grass");
  // The roof at y = 2 reaches one cell past the field on each side. The ground now matches, so the
  // shade is what stops the spread.
  world.fill({center + NodePos{-5, 2, -5}, center + NodePos{5, 2, 5}}, "default:stone");
  for (int turn = 0; turn < 20; ++turn) run_action("Flower spread", center);
  EXPECT_THAT(flora_around(), ElementsAre("flowers:houstonia"));
}

TEST_F(FlowersTest, GrassSowsItselfAndNowAndThenAFlower) {
  lay_field("default:dirt_with_grass", 6);
  world.put(center, "default:grass");
  for (int turn = 0; turn < 4; ++turn) run_action("Flower spread", center);

  std::vector<std::string> sown = flora_around();
  EXPECT_THAT(sown, Contains("default:grass"));
  // No flower was put in this field, so one found here was sown by the grass.
  EXPECT_TRUE(std::ranges::any_of(sown, [](const std::string& name) { return name.starts_with("flowers:"); }));
}

TEST_F(FlowersTest, OnRedSandAPlantDriesUp) {
  const struct {
    std::string_view ground, plant, result;
  } cases[] = {
      {"default:redsand", "flowers:rose", "default:dry_shrub"},
      {"default:redsand", "default:cactus", "default:dry_shrub"},
      {"default:sand", "flowers:rose", "flowers:rose"},
      {"default:stone", "flowers:rose", "flowers:rose"},
  };
  for (const auto& [ground, plant, result] : cases) {
    world.put(center.below(), ground);
    world.put(center, plant);
    run_action("Flower spread", center);
    EXPECT_EQ(world.name_at(center), result) << plant << " on " << ground;
  }
}

TEST_F(FlowersTest, AMushroomSpreadsInTheDarkAndWithersInTheSun) {
  const NodeArea room{center - NodePos{2, 0, 2}, center + NodePos{2, 1, 2}};
  // The room comes first, since its stone shell would otherwise cover the dirt floor and the hole
  // made in it.
  build_dark_room(room);
  world.fill({room.min.below(), {room.max.x, -1, room.max.z}}, "default:dirt");
  world.put(center + NodePos{1, -2, 0}, "default:tree");
  world.put(center + NodePos{1, -1, 0}, "air");
  world.put(center, "flowers:mushroom_red");
  for (int turn = 0; turn < 30; ++turn) run_action("Mushroom spread", center);

  int mushrooms = 0;
  room.for_each([&](NodePos pos) { mushrooms += world.name_at(pos) == "flowers:mushroom_red" ? 1 : 0; });
  // The room starts at y = 0, so the mushroom in the hole at y = -1 is not in this sum. The one
  // put at the centre is, so more than three means at least three sown.
  EXPECT_GT(mushrooms, 3);
  EXPECT_EQ(world.name_at(center + NodePos{1, -1, 0}), "flowers:mushroom_red") << "on the trunk, a node down";
  EXPECT_EQ(world.name_at(center + NodePos{2, 0, 0}), "air") << "two to the side is too far";

  const NodePos open_air = center + NodePos{0, 5, 0};
  world.put(open_air.below(), "default:dirt");
  world.put(open_air, "flowers:mushroom_brown");
  const NodePos shade = open_air + NodePos{4, 0, 0};
  world.put(shade.below(), "default:dirt");
  // One stone right above is shade enough to keep this mushroom, while a turn in the open clears
  // the other one.
  world.put(shade.above(), "default:stone");
  world.put(shade, "flowers:mushroom_brown");
  run_action("Mushroom spread", open_air);
  run_action("Mushroom spread", shade);
  EXPECT_EQ(world.name_at(open_air), "air");
  EXPECT_EQ(world.name_at(shade), "flowers:mushroom_brown");
}

TEST_F(FlowersTest, ASpreadThatAModReplacesIsTheOneThatRuns) {
  std::vector<NodePos> turns;
  // Replaced after the mod was loaded, so the action has to go through this member at each turn
  // instead of keeping the function it started with.
  flowers.flower_spread = [&](NodePos pos, Node) { turns.push_back(pos); };
  world.put(center, "flowers:rose");
  run_action("Flower spread", center);
  EXPECT_THAT(turns, ElementsAre(center));
}

}  // namespace
}  // namespace terravox
