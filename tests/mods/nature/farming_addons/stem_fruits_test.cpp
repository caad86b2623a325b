/*
 * Checks how a ripe pumpkin stem sets fruit on one of its four sides and how fruit and stem stay
 * linked. A grown fruit stores the position of its stem under "parent"; digging the fruit uses
 * that link to start the stem's timer again. The tests therefore look at two things, which cells
 * hold fruit and whether the stem's timer is armed. The last test covers the drops and recipes of
 * pumpkins and melons.
 */
#include "tests/mods/nature/farming_addons/addons_test.hpp"

namespace terravox {
namespace {

using Range = std::pair<int, int>;

class StemFruitTest : public AddonsTest {
 protected:
  // The plant starts one stage before the stem, so each test that needs a stem calls grow_stem
  // first.
  StemFruitTest() {
    world.put(field.below(), "farming:soil_wet");
    world.put(field, "farming_addons:pumpkin_7");
  }

  /// Grows the stem out of the last stage before it.
  void grow_stem() {
    hasten(field);
    ASSERT_EQ(world.name_at(field), "farming_addons:pumpkin_8");
  }

  // Fills the sides with stone, apart from the open one. An empty optional differs from every
  // position, so std::nullopt closes all four.
  void wall_in_except(std::optional<NodePos> open_side) {
    for (const NodePos side : sides) {
      if (field + side != open_side) world.put(field + side, "default:stone");
    }
  }

  // The position of the stem in the text form in which a fruit keeps it.
  const std::string stem_text = "(0,0,3)";
  const NodePos sides[4] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
};

TEST_F(StemFruitTest, StemGrowsOneFruitBesideItAndAnotherOnceThatIsDug) {
  grow_stem();
  EXPECT_THAT(timer_at(field).timer_timeout(), AllOf(Ge(166), Le(286)));
  hasten(field);

  std::vector<NodePos> fruits;
  for (const NodePos side : sides) {
    if (world.name_at(field + side) == "farming_addons:pumpkin_fruit") fruits.push_back(field + side);
  }
  ASSERT_EQ(fruits.size(), 1u);
  EXPECT_EQ(world.meta(fruits[0], "parent"), stem_text);
  // The stem rests while its fruit is there, which keeps it to one fruit at a time.
  EXPECT_FALSE(timer_at(field).timer_is_armed());

  anna.hold("");
  EXPECT_EQ(anna.dig(fruits[0]).refusal, std::nullopt);
  EXPECT_THAT(timer_at(field).timer_timeout(), AllOf(Ge(512), Le(1024)));
  // One second more than the longest wait of 1024, so the timer has surely run out.
  world.run_for(1025s);
  int grown = 0;
  // Each comparison adds 0 or 1, so the sum counts the fruits.
  for (const NodePos side : sides) grown += world.name_at(field + side) == "farming_addons:pumpkin_fruit";
  EXPECT_EQ(grown, 1);
}

TEST_F(StemFruitTest, APlacedFruitIsNotTheStemsOwn) {
  grow_stem();
  wall_in_except(field + sides[2]);
  // This replaces the stone on that side with a fruit that has no parent. The stem does not take
  // it for its own and still grows one in the only open cell.
  world.put(field + sides[0], "farming_addons:pumpkin_fruit");
  hasten(field);
  EXPECT_EQ(world.name_at(field + sides[2]), "farming_addons:pumpkin_fruit");
  EXPECT_EQ(world.meta(field + sides[2], "parent"), stem_text);

  anna.hold("");
  anna.dig(field + sides[0]);
  EXPECT_FALSE(timer_at(field).timer_is_armed()) << "a fruit without a parent wakes nothing";
}

TEST_F(StemFruitTest, WalledInOrInTheDarkTheStemTriesAgainLater) {
  grow_stem();
  wall_in_except(std::nullopt);
  hasten(field);
  // With no free side the stem does not give up but arms its timer for another try.
  EXPECT_THAT(timer_at(field).timer_timeout(), AllOf(Ge(256), Le(768)));

  // One side is open again, so the darkness alone must be what holds the fruit back.
  world.put(field + sides[1], "air");
  world.game().clock.set_day_fraction(0);
  hasten(field);
  EXPECT_EQ(world.name_at(field + sides[1]), "air");
  EXPECT_THAT(timer_at(field).timer_timeout(), AllOf(Ge(256), Le(768)));
}

TEST_F(StemFruitTest, DiggingAFruitWhoseStemIsGoneArmsNothing) {
  grow_stem();
  wall_in_except(field + sides[3]);
  hasten(field);
  world.put(field, "farming_addons:pumpkin_3");
  // Putting the younger plant there may have armed a timer. Stopping it first means that a timer
  // armed after the dig could only come from the fruit.
  timer_at(field).timer_disarm();

  anna.hold("");
  anna.dig(field + sides[3]);
  EXPECT_FALSE(timer_at(field).timer_is_armed());
}

TEST_F(StemFruitTest, PumpkinsGiveSeedsAndMelonsSlices) {
  EXPECT_EQ(yield_range("farming_addons:pumpkin_7"),
            (std::map<std::string, Range>{{"farming_addons:seed_pumpkin", {0, 4}}}));
  EXPECT_EQ(yield_range("farming_addons:pumpkin_8"),
            (std::map<std::string, Range>{{"farming_addons:seed_pumpkin", {1, 3}}}));
  EXPECT_EQ(yield_range("farming_addons:pumpkin_fruit"),
            (std::map<std::string, Range>{{"farming_addons:pumpkin_fruit", {1, 1}}}));
  EXPECT_EQ(yield_range("farming_addons:melon_fruit"),
            (std::map<std::string, Range>{{"farming_addons:melon", {3, 7}}}));
  // The old item name resolves to the seed and keeps its count.
  EXPECT_EQ(world.pile("farming_addons:pumpkin 2").pile_to_text(), "farming_addons:seed_pumpkin 2");

  EXPECT_EQ(anna.craft({"farming_addons:pumpkin_fruit"}), "farming_addons:seed_pumpkin 3");
  EXPECT_EQ(anna.craft({"farming_addons:melon"}), "farming_addons:seed_melon");
  const char slice[] = "farming_addons:melon";
  EXPECT_EQ(anna.craft({slice, slice, slice, slice, slice, slice, slice, slice, slice}), "farming_addons:melon_fruit");
  const char gold[] = "default:gold_ingot";
  // The slice has to lie in the middle cell, with gold in the eight around it.
  EXPECT_EQ(anna.craft({gold, gold, gold, gold, slice, gold, gold, gold, gold}), "farming_addons:melon_golden");
  EXPECT_EQ(
      world.game().crafts.evaluate_recipe(CraftMethod::burnable, world.pile("farming_addons:pumpkin_fruit")).seconds,
      20);

  anna.handle().obj_set_health(10);
  anna.hold("farming_addons:melon");
  anna.use();
  EXPECT_EQ(anna.handle().obj_health(), 12);
  EXPECT_EQ(world.game().items.find_item("farming_addons:melon")->item_title, "Watermelon Slice");
}

}  // namespace
}  // namespace terravox
