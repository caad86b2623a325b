/*
 * Checks the crops that grow on open soil: planting, eating, drops, wild sources of seed and
 * cooking. Random drops are judged over 300 digs, either as the fewest and most of each item or as
 * the set of items seen. Those expectations are exact, so they fail on a missing item as well as
 * on an extra one.
 */
#include "tests/mods/nature/farming_addons/addons_test.hpp"

namespace terravox {
namespace {

using Range = std::pair<int, int>;

class FieldCropTest : public AddonsTest {};

TEST_F(FieldCropTest, AHarvestIsPlantedLikeItsSeedOrEaten) {
  world.put(field.below(), "farming:soil_wet");
  // The harvested carrot plants the same node as its seed would, and one of the two is used up.
  anna.place("farming_addons:carrot 2", field);
  EXPECT_EQ(world.name_at(field), "farming_addons:seed_carrot");
  EXPECT_EQ(anna.wielded(), "farming_addons:carrot");

  anna.handle().obj_set_health(10);
  // Eating the last carrot heals 3, from 10 to 13, and empties the hand.
  anna.use();
  EXPECT_EQ(anna.handle().obj_health(), 13);
  EXPECT_EQ(anna.wielded(), "");

  anna.place("farming_addons:potato", field + NodePos{1, 0, 0});
  EXPECT_EQ(world.name_at(field + NodePos{1, 0, 0}), "air") << "not on grass";
  // A refused planting must not cost the potato.
  EXPECT_EQ(anna.wielded(), "farming_addons:potato");
}

TEST_F(FieldCropTest, RipeCropsGiveTheirOwnDrops) {
  // A lower bound of 0 means that at least one dig gave none of that item; an item that never
  // dropped would be absent from the map altogether.
  EXPECT_EQ(yield_range("farming_addons:potato_4"),
            (std::map<std::string, Range>{{"farming_addons:potato", {1, 3}},
                                          {"farming_addons:potato_poisonous", {0, 1}},
                                          {"farming_addons:seed_potato", {1, 2}}}));
  EXPECT_EQ(yield_range("farming_addons:carrot_4"),
            (std::map<std::string, Range>{{"farming_addons:carrot", {1, 2}}, {"farming_addons:seed_carrot", {1, 2}}}));

  const NodeTypeDef* tall = world.game().items.find_node("farming_addons:corn_4");
  // Only the last stage of corn is drawn at double size; the stage before it keeps the normal
  // scale.
  EXPECT_EQ(tall->render_scale, 2);
  EXPECT_EQ(tall->select_boxes->fixed_boxes.at(0).max.y, 0.6);
  EXPECT_EQ(world.game().items.find_node("farming_addons:corn_3")->render_scale, 1);
}

TEST_F(FieldCropTest, WildPlantsGiveOneSeedOrThemselves) {
  const std::pair<const char*, std::vector<std::string>> wild_plants[] = {
      {"default:grass", {"default:grass", "farming:seed_wheat", "farming_addons:seed_carrot"}},
      {"default:dry_grass", {"default:dry_grass", "farming_addons:seed_pumpkin"}},
      {"default:junglegrass", {"default:junglegrass", "farming_addons:seed_potato"}},
      {"default:dry_shrub", {"default:dry_shrub", "farming_addons:seed_corn", "farming_addons:seed_melon"}},
  };
  for (const auto& [plant, items] : wild_plants) {
    std::set<std::string> seen;
    for (int dig = 0; dig < 300; ++dig) {
      const std::vector<ItemPile> drops = node_drop_list(world.game(), plant, "");
      // Each dig gives exactly one item, the plant or a seed. The assertion ends the test on an
      // empty list, before its first element is read.
      ASSERT_EQ(drops.size(), 1u) << plant;
      ASSERT_EQ(drops[0].pile_count(), 1) << plant;
      seen.insert(drops[0].pile_item_name());
    }
    // The set drops repeats, so the comparison asks that each listed item turned up at least once
    // and nothing else did.
    EXPECT_THAT(seen, testing::UnorderedElementsAreArray(items)) << plant;
  }
}

TEST_F(FieldCropTest, FoodIsCookedAndTheStewLeavesItsBowl) {
  for (const auto& [raw, cooked] : {std::pair{"farming_addons:corn", "farming_addons:corn_baked"},
                                    {"farming_addons:potato", "farming_addons:potato_baked"}}) {
    const CraftResult baked = world.game().crafts.evaluate_recipe(CraftMethod::smelting, world.pile(raw));
    EXPECT_EQ(baked.item.pile_to_text(), cooked);
    EXPECT_EQ(baked.seconds, 10);
  }
  EXPECT_EQ(anna.craft({"default:wood", "", "default:wood", "", "default:wood"}), "farming_addons:bowl 3");

  anna.handle().obj_set_health(5);
  anna.hold("farming_addons:bowl_hog_stew");
  anna.use();
  // The stew heals 8, from 5 to 13, and its bowl takes its place in the hand.
  EXPECT_EQ(anna.handle().obj_health(), 13);
  EXPECT_EQ(anna.wielded(), "farming_addons:bowl");
}

}  // namespace
}  // namespace terravox
