/*
 * Uses bone meal on crops, plants, saplings and bare ground, and checks both the growth and how
 * many pieces are left. The fixture loads the farming and flower mods that bone meal works on and
 * gives Ann a stack of 20. The meal helper walks her to a node and uses the stack from above;
 * patches of ground are judged by counting what stands on them afterwards. A few tests call the
 * mod directly, as another mod would, with no user involved.
 */
#include "mods/nature/bonemeal/bonemeal.hpp"

#include "mods/nature/farming/farming.hpp"
#include "mods/nature/farming_addons/farming_addons.hpp"
#include "tests/mods/nature/nature_test.hpp"

namespace terravox {
namespace {

// Load order matters: the farming mod is passed to its addons, and bone meal takes the base and
// flower mods by reference, so these must exist first. The optional callback runs last and can
// build on everything loaded before it.
ModList bone_meal_mods(ModList more = {}) {
  return [more](ModLoader& mods) {
    load_base_world(mods);
    auto& base = *mods.find<DefaultMod>();
    mods.load<PlayerApi>("player_api", nullptr);
    mods.load<FarmingAddons>("farming_addons", mods.load<Farming>("farming", base));
    auto& flowers = mods.load<Flowers>("flowers");
    mods.load<Bonemeal>("bonemeal", base, flowers);
    if (more) more(mods);
  };
}

class BonemealTest : public NatureTest {
 protected:
  explicit BonemealTest(bool multiplayer = false)
      : NatureTest({.mods = bone_meal_mods(), .settings = {{"node_drop", "false"}}, .multiplayer = multiplayer}) {
    ann.hold("dye:white 20");
  }

  /// Steps up to the node and uses the wielded bone meal on its top face.
  void meal(NodePos pos) {
    ann.go(pos + NodePos{1, 1, 1});
    ann.use(AimTarget::at_node(pos, pos.above()));
  }

  // Counts the wielded pile, so Ann must still hold the bone meal when this is called.
  int meal_left() { return ann.handle().player_wielded_pile().pile_count(); }

  /// What stands on the ground at y = -1, by name.
  std::map<std::string, int> plants_on(const NodeArea& ground) {
    std::map<std::string, int> plants;
    ground.for_each([&](NodePos pos) {
      const std::string& name = world.name_at(pos.above());
      if (name != "air") ++plants[game.items.item_group_rating(name, "flower") > 0 ? "flower" : name];
    });
    return plants;
  }

  // The area names the ground, and the layer one node above it is cleared.
  void clear_plants(const NodeArea& ground) { world.fill({ground.min.above(), ground.max.above()}, "air"); }

  Bonemeal& bonemeal = world.mod<Bonemeal>();
  const NodePos spot{0, 0, 0};
};

class MultiplayerBonemealTest : public BonemealTest {
 protected:
  MultiplayerBonemealTest() : BonemealTest(true) {}
};

TEST_F(BonemealTest, BonesGiveBoneMealThatRipensWheatByThreeStages) {
  EXPECT_EQ(ann.craft({"default:bone"}), "dye:white 3");
  EXPECT_EQ(game.items.find_item("dye:white")->item_title, "Bone Meal");

  world.put(spot.below(), "farming:soil_wet");
  const struct {
    std::string_view before;
    int param2;
    std::string_view after;
    int param2_after;
  } cases[] = {
      {"farming:seed_wheat", 1, "farming:wheat_3", 3},
      {"farming:wheat_2", 5, "farming:wheat_5", 5},
      {"farming:wheat_7", 3, "farming:wheat_8", 3},
      {"farming:wheat_8", 3, "farming:wheat_8", 3},
  };
  for (const auto& [before, param2, after, param2_after] : cases) {
    world.put(spot, before, param2);
    // Armed by hand, so the check at the end of the round can show that changing the stage leaves
    // the timer alone.
    world.map().node_timer_at(spot).timer_arm(100);
    const int left = meal_left();
    meal(spot);
    EXPECT_EQ(world.name_at(spot), after) << before;
    EXPECT_EQ(param2_at(spot), param2_after) << before;
    EXPECT_EQ(meal_left(), left - 1) << before;
    EXPECT_TRUE(world.map().node_timer_at(spot).timer_is_armed()) << "the growth timer runs on";
  }
}

TEST_F(BonemealTest, APumpkinSeedRipensInThreeUses) {
  world.put(spot.below(), "farming:soil_wet");
  world.put(spot, "farming_addons:seed_pumpkin", 1);
  // Three stages a time gives 3 and 6, and the third use is cut off at the final stage, 8.
  for (const char* stage : {"farming_addons:pumpkin_3", "farming_addons:pumpkin_6", "farming_addons:pumpkin_8"}) {
    meal(spot);
    EXPECT_EQ(world.name_at(spot), stage);
  }
  EXPECT_EQ(param2_at(spot), 0);
  EXPECT_EQ(meal_left(), 17);
}

TEST_F(BonemealTest, FruitBlocksDarkCropsAndBareStoneKeepTheBoneMeal) {
  const NodePos fruit = spot + NodePos{2, 0, 0};
  world.put(fruit, "farming_addons:pumpkin_fruit");
  meal(fruit);
  EXPECT_EQ(world.name_at(fruit), "farming_addons:pumpkin_fruit");

  const NodePos cellar = spot + NodePos{0, 0, 4};
  build_dark_room({cellar, cellar});
  world.put(cellar, "farming:seed_wheat", 1);
  meal(cellar);
  EXPECT_EQ(world.name_at(cellar), "farming:seed_wheat");

  world.put(spot, "default:stone");
  meal(spot);
  // One count covers the fruit, the dark cellar and the stone: had any of them taken a piece,
  // fewer than 20 would be left.
  EXPECT_EQ(meal_left(), 20);
}

TEST_F(BonemealTest, CreativePlayersKeepItAloneInASinglePlayerGame) {
  make_everyone_creative();
  world.put(spot, "farming:seed_wheat", 1);
  meal(spot);
  EXPECT_EQ(world.name_at(spot), "farming:wheat_3");
  EXPECT_EQ(meal_left(), 20);
}

TEST_F(MultiplayerBonemealTest, OnAServerEvenCreativePlayersUseItUp) {
  make_everyone_creative();
  world.put(spot, "farming:seed_wheat", 1);
  meal(spot);
  EXPECT_EQ(world.name_at(spot), "farming:wheat_3");
  EXPECT_EQ(meal_left(), 19);
}

TEST_F(BonemealTest, CaneAndCactusTakeItWhetherTheyGrowOrNot) {
  const NodePos cane = spot + NodePos{0, 0, 3};
  world.put(cane.below(), "default:dirt");
  // Cane gets the water beside its soil that it needs, so it grows by a node at once.
  world.put(cane + NodePos{1, -1, 0}, "default:water_source");
  world.put(cane, "default:sugarcane");
  meal(cane);
  EXPECT_EQ(world.name_at(cane.above()), "default:sugarcane");

  const NodePos cactus = spot + NodePos{4, 0, 0};
  world.put(cactus.below(), "default:sand");
  // Four nodes is already full height for a cactus. It gains nothing, yet takes a piece, which
  // leaves 18 with the one spent on the cane.
  for (int height = 0; height < 4; ++height) world.put(cactus.above(height), "default:cactus");
  meal(cactus);
  EXPECT_EQ(world.name_at(cactus.above(4)), "air");
  EXPECT_EQ(meal_left(), 18);
}

TEST_F(BonemealTest, ASaplingTakesItAtEveryTryAndGrowsNowAndThen) {
  const NodePos sapling{0, 0, 8};
  world.put(sapling.below(), "default:dirt_with_grass");
  world.put(sapling, "default:sapling");
  int tries = 0;
  // Growth is a matter of chance. The cap of 20 matches the stack, so the loop ends before Ann
  // would act with an empty hand.
  while (world.name_at(sapling) == "default:sapling" && tries < 20) {
    meal(sapling);
    ++tries;
  }
  EXPECT_EQ(world.name_at(sapling), "default:tree");
  EXPECT_EQ(meal_left(), 20 - tries);
}

TEST_F(BonemealTest, GreenGrassIsCoveredWithGrassAndFlowersAroundIt) {
  const NodeArea field{{-4, -1, -4}, {4, -1, 4}};
  world.fill(field, "default:dirt_with_grass");
  // Farm soil lies inside the patch, and still nothing but grass and flowers may turn up in the
  // totals.
  world.put({1, -1, 1}, "farming:soil");
  std::map<std::string, int> total;
  for (int use = 0; use < 10; ++use) {
    meal(spot.below());
    for (const auto& [name, count] : plants_on(field)) total[name] += count;
    // The field is 9 x 9, so its two outermost rows at z = -4 and -3 must stay bare when the patch
    // spans -2 to 2.
    EXPECT_EQ(plants_on({{-4, -1, -4}, {4, -1, -3}}), (std::map<std::string, int>{})) << "outside the 5 x 5";
    // Plants left standing would be counted again after the next use.
    clear_plants(field);
  }
  // Ten uses on 25 cells make 250, so about 67 grasses and 50 flowers are expected; the bounds
  // below leave wide room for chance.
  EXPECT_THAT(total, ElementsAre(testing::Key("default:grass"), testing::Key("flower")));
  // Of 250 cells, 4 in 15 get grass and 1 in 5 a flower.
  EXPECT_THAT(total["default:grass"], testing::AllOf(testing::Ge(40), testing::Le(100)));
  EXPECT_THAT(total["flower"], testing::AllOf(testing::Ge(25), testing::Le(80)));
}

TEST_F(BonemealTest, DryGrassRulesTheWholePatchAndSandStaysSparse) {
  const NodeArea field{{-2, -1, -2}, {2, -1, 2}};
  world.fill(field, "default:dirt_with_grass");
  // A single dry node in the middle decides for the 24 green ones around it, because the plants
  // are chosen by the node that was used.
  world.put(spot.below(), "default:dirt_with_dry_grass");
  meal(spot.below());
  const std::map<std::string, int> dry = plants_on(field);
  EXPECT_FALSE(dry.contains("default:grass"));
  EXPECT_TRUE(dry.contains("default:dry_grass"));

  world.fill(field, "default:sand");
  world.fill({field.min.above(), field.max.above()}, "air");
  int shrubs = 0;
  for (int use = 0; use < 10; ++use) {
    meal(spot.below());
    const std::map<std::string, int> sand = plants_on(field);
    EXPECT_THAT(sand, testing::Each(testing::Key("default:dry_shrub")));
    // The count is guarded because a use may grow no shrub, and at would throw on a missing key.
    // Some 250 / 20, or 12 to 13, are expected over the ten uses.
    shrubs += sand.contains("default:dry_shrub") ? sand.at("default:dry_shrub") : 0;
    clear_plants(field);
  }
  // One cell in 20, and never a shrub again for the cells that draw from the empty grass list.
  EXPECT_LT(shrubs, 35);
  EXPECT_EQ(param2_at(spot), 0);
}

TEST_F(BonemealTest, AUserPatchSparesProtectedCellsButAnotherModsCallDoesNot) {
  const NodeArea field{{-2, -1, -2}, {2, -1, 2}};
  world.fill(field, "default:dirt_with_grass");
  protect_from_everyone({{-2, 0, -2}, {2, 0, 0}});
  // Aiming at z = 2 keeps the used node outside the protected rows while the patch still reaches z
  // = 0, so a protected row is really put to the test.
  for (int use = 0; use < 5; ++use) meal(spot + NodePos{0, -1, 2});
  EXPECT_EQ(plants_on({{-2, -1, -2}, {2, -1, 0}}), (std::map<std::string, int>{}));
  EXPECT_FALSE(plants_on({{-2, -1, 1}, {2, -1, 2}}).empty());

  // This call names no user, so there is nobody to check protection for, and plants appear in the
  // rows that stayed bare before.
  for (int use = 0; use < 5; ++use) EXPECT_TRUE(bonemeal.on_use(AimTarget::at_node(spot.below(), spot), 3));
  EXPECT_FALSE(plants_on({{-2, -1, -2}, {2, -1, 0}}).empty());
}

TEST_F(BonemealTest, ModsAddAndReplaceWhatGrowsOnAGround) {
  const NodeArea field{{-1, -1, -1}, {1, -1, 1}};
  world.fill(field, "default:sand");
  bonemeal.add_deco({{"default:sand", {"default:junglegrass"}, {}}});
  bonemeal.on_use(AimTarget::at_node(spot.below(), spot), 2);
  EXPECT_THAT(plants_on(field), testing::Contains(testing::Key("default:junglegrass")));
  clear_plants(field);

  // Replacing drops the earlier plants for sand. With dry grass in both lists it does not matter
  // which one a cell draws from, so the nine cells must hold nine of the same plant.
  bonemeal.set_deco({{"default:sand", {"default:dry_grass"}, {"default:dry_grass"}}});
  bonemeal.on_use(AimTarget::at_node(spot.below(), spot), 2);
  EXPECT_THAT(plants_on(field), ElementsAre(testing::Pair("default:dry_grass", 9)));
}

}  // namespace
}  // namespace terravox
