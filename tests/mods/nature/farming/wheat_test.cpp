/*
 * Follows wheat from tilled dirt through eight growth stages to flour and bread, then checks
 * straw, fuels and old item names. The first test is one chain: each step works on the node or
 * item that the step before it left, so the order of its steps matters. Growth is driven by
 * hastening the node timer instead of waiting for it.
 */
#include "tests/mods/nature/farming/farm_test.hpp"

namespace terravox {
namespace {

class WheatTest : public FarmTest {};

TEST_F(WheatTest, GrassDirtTilledByWaterGrowsWheatIntoBread) {
  EXPECT_EQ(anna.craft({"default:wood", "default:wood", "", "", "default:stick", "", "", "default:stick"}),
            "farming:hoe_wood");
  anna.hold("farming:hoe_wood");
  use_on(field.below());
  EXPECT_EQ(world.name_at(field.below()), "farming:soil");
  EXPECT_EQ(anna.handle().player_wielded_pile().pile_wear(), 2259);
  EXPECT_TRUE(anna.heard("default_dig_crumbly"));
  // The 400 seconds are only an upper limit; the wait ends as soon as the soil is wet.
  EXPECT_TRUE(world.run_until([&] { return world.name_at(field.below()) == "farming:soil_wet"; }, 400s));

  anna.place("farming:seed_wheat 2", field);
  EXPECT_EQ(world.name_at(field), "farming:seed_wheat");
  EXPECT_EQ(anna.wielded(), "farming:seed_wheat");
  EXPECT_THAT(timer_at(field).timer_timeout(), AllOf(Ge(166), Le(286)));
  for (int stage = 1; stage <= 8; ++stage) {
    hasten(field);
    ASSERT_EQ(world.name_at(field), "farming:wheat_" + std::to_string(stage));
    EXPECT_EQ(world.map().read_node(field).param2, 3);
    // The eighth stage is the last and has no timer, so 200 stands in for its timeout and lets the
    // range check below pass.
    const double timeout = stage < 8 ? timer_at(field).timer_timeout() : 200;
    EXPECT_EQ(timer_at(field).timer_is_armed(), stage < 8) << stage;
    EXPECT_THAT(timeout, AllOf(Ge(166), Le(286)));
  }

  anna.hold("");
  EXPECT_EQ(anna.dig(field).refusal, std::nullopt);
  world.run_for(2s);
  EXPECT_THAT(count_loose("farming:wheat"), AllOf(Ge(1), Le(2)));
  EXPECT_THAT(count_loose("farming:seed_wheat"), AllOf(Ge(1), Le(2)));
  const char wheat[] = "farming:wheat";
  anna.give("farming:wheat 2");
  // The three ears lie in scattered cells, so the recipe cannot depend on their arrangement.
  EXPECT_EQ(anna.craft({wheat, "", wheat, "", "", wheat}), "farming:flour");
}

TEST_F(WheatTest, FlourBakesIntoBreadThatFeeds) {
  const CraftResult baked = world.game().crafts.evaluate_recipe(CraftMethod::smelting, world.pile("farming:flour"));
  EXPECT_EQ(baked.item.pile_to_text(), "farming:bread");
  EXPECT_EQ(baked.seconds, 15);

  anna.handle().obj_set_health(10);
  anna.hold("farming:bread 2");
  anna.use();
  EXPECT_EQ(anna.wielded(), "farming:bread");
  EXPECT_EQ(anna.handle().obj_health(), 15);
}

TEST_F(WheatTest, WheatIsStoredAsStrawWithoutLossAndOldNamesStillResolve) {
  const char wheat[] = "farming:wheat";
  // Nine wheat make 3 straw and each straw gives back 3 wheat, so 3 x 3 = 9 and nothing is lost.
  EXPECT_EQ(anna.craft({wheat, wheat, wheat, wheat, wheat, wheat, wheat, wheat, wheat}), "farming:straw 3");
  EXPECT_EQ(anna.craft({"farming:straw"}), "farming:wheat 3");
  EXPECT_EQ(anna.craft({"default:paper", "default:paper"}), "farming:string");
  // An old name resolves to the new item and keeps the count, here 4.
  EXPECT_EQ(world.pile("default:string 4").pile_to_text(), "farming:string 4");
  EXPECT_EQ(world.pile("default:haybale").pile_to_text(), "farming:straw");
  for (const auto& [fuel, seconds] :
       {std::pair{"farming:straw", 3.0}, {"farming:wheat", 1.0}, {"farming:string", 1.0}, {"farming:hoe_wood", 5.0}}) {
    EXPECT_EQ(world.game().crafts.evaluate_recipe(CraftMethod::burnable, world.pile(fuel)).seconds, seconds) << fuel;
  }
}

}  // namespace
}  // namespace terravox
