/*
 * Checks oil stains, sunflowers and the second melon, on a stone floor laid by the fixture. Oil is
 * poured by a right click on top of a floor node: the stain appears in the cell above, joins
 * stains beside it and dries up by its node timer, while the player gets an empty bottle back. The
 * plants are checked by their drops, recipes and shapes, and by one hastened growth step. Bone
 * meal is an optional partner, loaded only for the last test.
 */
#include "mods/nature/farming_plants/farming_plants.hpp"

#include "builtin/game/handlers.hpp"
#include "mods/nature/bonemeal/bonemeal.hpp"
#include "mods/nature/flowers/flowers.hpp"
#include "mods/world/dye/dye.hpp"
#include "tests/mods/nature/farming_addons/addons_test.hpp"

namespace terravox {
namespace {

using Range = std::pair<int, int>;

/// Without bone meal, unless asked for.
class FarmingPlantsTest : public AddonsTest {
 protected:
  // The extra mods load after the farming add-ons. Dye and flowers come before bone meal, which
  // takes the flowers by reference, and the plants come last because they take the pointer to it,
  // null when bone meal is left out.
  explicit FarmingPlantsTest(bool with_bonemeal = false)
      : AddonsTest([with_bonemeal](ModLoader& mods) {
          Bonemeal* bonemeal = nullptr;
          if (with_bonemeal) {
            mods.load<Dye>("dye");
            auto& flowers = mods.load<Flowers>("flowers");
            bonemeal = &mods.load<Bonemeal>("bonemeal", *mods.find<DefaultMod>(), flowers);
          }
          mods.load<FarmingPlants>("farming_plants", *mods.find<Farming>(), bonemeal);
        }) {
    // A floor of 7 by 7 stones at y = -1, so that stains lie at y = 0.
    world.fill({{-3, -1, -3}, {3, -1, 3}}, "default:stone");
  }

  // Puts a fresh pile of three in the hand before each pour, so the count left afterwards tells of
  // this pour alone.
  void pour_on(NodePos floor) {
    anna.hold("farming_plants:oil 3");
    use_or_place(floor);
  }

  // Clicks on the top face with whatever is in the hand, so that several tries can share one pile.
  void use_or_place(NodePos floor) { anna.client().right_click(AimTarget::at_node(floor, floor.above())); }

  const char* const oil = "farming_plants:oil";
  const char* const puddle = "farming_plants:oil_puddle";
};

TEST_F(FarmingPlantsTest, OilSpillsIntoStainsThatJoinAndDry) {
  const NodePos first{1, 0, 1};
  pour_on(first.below());
  ASSERT_EQ(world.name_at(first), oil);
  EXPECT_EQ(world.map().read_node(first).param2, 1);
  EXPECT_THAT(timer_at(first).timer_timeout(), AllOf(Ge(30), Le(90)));
  // Remembered to show below that joining changes the node but does not restart its drying.
  const double first_timeout = timer_at(first).timer_timeout();
  EXPECT_EQ(anna.wielded(), "farming_plants:oil 2");
  EXPECT_EQ(anna.count("vessels:glass_bottle"), 1);
  EXPECT_TRUE(anna.heard("default_item_smoke"));

  // The new stain touches the first, so both turn into puddles. The new one dries in 20 to 60
  // seconds, against 30 to 90 for a single stain.
  pour_on(first.below() + NodePos{1, 0, 0});
  EXPECT_EQ(world.name_at(first), puddle);
  EXPECT_EQ(timer_at(first).timer_timeout(), first_timeout) << "a joined stain keeps its timer";
  EXPECT_EQ(world.name_at(first + NodePos{1, 0, 0}), puddle);
  EXPECT_THAT(timer_at(first + NodePos{1, 0, 0}).timer_timeout(), AllOf(Ge(20), Le(60)));

  // Two cells from the first stain, with an empty cell between them, is too far to join.
  const NodePos apart = first + NodePos{-2, 0, 0};
  pour_on(apart.below());
  EXPECT_EQ(world.name_at(apart), oil);

  // One second more than the longest drying time of 90, so all three stains must be gone.
  world.run_for(91s);
  for (const NodePos pos : {first, first + NodePos{1, 0, 0}, apart}) EXPECT_EQ(world.name_at(pos), "air");
}

TEST_F(FarmingPlantsTest, OilIsPouredOnlyOnTheTopOfSolidNodesOutsideProtection) {
  world.put({0, 0, 2}, "farming_addons:pumpkin_3");
  world.put({2, 0, 0}, oil);
  anna.hold("farming_plants:oil 3");
  // This click meets a side face of the floor node; the next two meet the top of a plant and of a
  // stain.
  anna.client().right_click(AimTarget::at_node({-1, -1, 1}, {-1, -1, 2}));
  use_or_place({0, 0, 2});
  use_or_place({2, 0, 0});

  std::vector<NodePos> violations;
  world.game().handlers.add_protection_violation_handler([&](NodePos pos, std::string_view name) {
    violations.push_back(pos);
    EXPECT_EQ(name, "anna");
  });
  // Only the cell for the stain is protected, not the floor under it, and that cell is the one
  // reported.
  protect_from_everyone({{-1, 0, -1}, {-1, 0, -1}});
  use_or_place({-1, -1, -1});
  EXPECT_THAT(violations, ElementsAre(NodePos{-1, 0, -1}));
  EXPECT_EQ(world.name_at({-1, 0, -1}), "air");

  // All four tries used the same pile, so a full count shows that none of them cost any oil.
  EXPECT_EQ(anna.wielded(), "farming_plants:oil 3");
  EXPECT_EQ(anna.count("vessels:glass_bottle"), 0);
}

TEST_F(FarmingPlantsTest, TheEmptyBottleFallsWhenThereIsNoRoomAndCreativePlayersKeepTheirOil) {
  // With every slot full, and two oils left in the hand after the pour, the bottle has nowhere to
  // go but the ground.
  for (int slot = 0; slot < anna.inventory().inv_list_size("main"); ++slot) {
    anna.inventory().inv_set_slot("main", slot, world.pile("default:cobble 99"));
  }
  pour_on({0, -1, 1});
  EXPECT_THAT(world.dropped_items(), Contains("vessels:glass_bottle"));

  world.game().operations.creative_for = [](std::string_view name) { return name == "anna"; };
  // The cell is next to the stain of the first pour, so a puddle forms here. The pile stays at 3
  // because creative players pay nothing.
  pour_on({1, -1, 1});
  EXPECT_EQ(world.name_at({1, 0, 1}), puddle);
  EXPECT_EQ(anna.wielded(), "farming_plants:oil 3");
}

TEST_F(FarmingPlantsTest, SunflowersGiveSeedsAndHeads) {
  EXPECT_EQ(yield_range("farming_plants:sunflower_6"),
            (std::map<std::string, Range>{{"farming_plants:head_sunflower", {1, 2}},
                                          {"farming_plants:seed_sunflower", {1, 2}}}));
  // One stage before the last both drops may fail, hence the lower bounds of 0; when ripe, each
  // gives at least one.
  EXPECT_EQ(yield_range("farming_plants:sunflower_5"),
            (std::map<std::string, Range>{{"farming_plants:head_sunflower", {0, 2}},
                                          {"farming_plants:seed_sunflower", {0, 2}}}));
  EXPECT_EQ(anna.craft({"farming_plants:head_sunflower"}), "farming_plants:seed_sunflower 4");
  const CraftResult fried =
      world.game().crafts.evaluate_recipe(CraftMethod::smelting, world.pile("farming_plants:seed_sunflower"));
  EXPECT_EQ(fried.item.pile_to_text(), "farming_plants:seed_sunflower_fried 6");
  EXPECT_EQ(fried.seconds, 8);
  EXPECT_EQ(world.game().items.find_node("farming_plants:sunflower_3")->select_boxes->fixed_boxes.at(0).max.y, 1.25);

  // A sunflower head cannot be placed on the floor and stays in the hand.
  anna.place("farming_plants:head_sunflower", {0, 0, 1});
  EXPECT_EQ(world.name_at({0, 0, 1}), "air");
  EXPECT_EQ(anna.wielded(), "farming_plants:head_sunflower");
}

TEST_F(FarmingPlantsTest, TheMelonIsTheLastMelonRegisteredAndGrowsASmallerFruit) {
  // The farming add-ons bring a melon too and load first. The registry has one entry under
  // "melon", and it holds the one registered last.
  EXPECT_EQ(world.mod<Farming>().registered_plants().at("melon").item_title, "Melon Seed");
  EXPECT_EQ(yield_range("farming_plants:melon_fruit"),
            (std::map<std::string, Range>{{"farming_plants:melon", {3, 7}}}));
  const NodeTypeDef* fruit = world.game().items.find_node("farming_plants:melon_fruit");
  EXPECT_EQ(fruit->render_style, RenderStyle::box_shape);
  // A full node reaches up to 0.5, so this fruit ends a quarter of a node lower.
  EXPECT_EQ(fruit->shape_boxes->fixed_boxes.at(0).max.y, 0.25);

  world.put(field.below(), "farming:soil_wet");
  world.put(field, "farming_plants:melon_8");
  // Stage 8 is put down ready-made, so a single timer step is enough for the fruit.
  hasten(field);
  int fruits = 0;
  for (const NodePos side : {NodePos{1, 0, 0}, NodePos{0, 0, 1}, NodePos{-1, 0, 0}, NodePos{0, 0, -1}}) {
    fruits += world.name_at(field + side) == "farming_plants:melon_fruit";
  }
  EXPECT_EQ(fruits, 1);
  EXPECT_EQ(anna.craft({"farming_plants:melon"}), "farming_plants:seed_melon");
}

class FarmingPlantsWithBonemealTest : public FarmingPlantsTest {
 protected:
  FarmingPlantsWithBonemealTest() : FarmingPlantsTest(true) {}
};

TEST_F(FarmingPlantsWithBonemealTest, BoneMealRipensMelonsAndSunflowers) {
  world.put(field.below(), "farming:soil_wet");
  world.run_for(1.5s);
  for (const char* seed : {"farming_plants:seed_melon", "farming_plants:seed_sunflower"}) {
    // The second seed replaces the plant that grew from the first, on the same soil.
    world.put(field, seed);
    anna.hold("dye:white");
    anna.use(AimTarget::at_node(field, field.above()));
    // Asks only that the seed has grown, not which stage it reached. The empty hand then shows
    // that the single bone meal was used up.
    EXPECT_NE(world.name_at(field), seed);
    EXPECT_EQ(anna.wielded(), "") << seed;
  }
}

}  // namespace
}  // namespace terravox
