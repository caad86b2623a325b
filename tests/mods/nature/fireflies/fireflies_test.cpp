/*
 * Follows a firefly through its stages and checks each one: crafting the net, catching, bottling,
 * release, and the swap between shown and hidden forms. The fixture adds the vessels content to
 * the creature test world so that glass bottles exist. A shown firefly hides in daylight once time
 * runs, so tests either make night first or check before running the world. The last two tests use
 * freshly generated chunks instead of the fixture.
 */
#include "mods/building/vessels/vessels.hpp"
#include "tests/mods/nature/butterflies/creatures_test.hpp"

namespace terravox {
namespace {

constexpr char firefly[] = "fireflies:firefly";
constexpr char hidden_firefly[] = "fireflies:hidden_firefly";
constexpr char net[] = "fireflies:bug_net";
constexpr char bottle[] = "fireflies:firefly_bottle";
constexpr char glass_bottle[] = "vessels:glass_bottle";

class FireflyTest : public CreatureTest {
 protected:
  FireflyTest()
      : CreatureTest([](ModLoader& mods) {
          // define_vessels builds on the DefaultMod found here, and the result is dereferenced at
          // once, so that mod has to be loaded before this callback runs.
          const DefaultMod& base = *mods.find<DefaultMod>();
          mods.load("vessels", [&base](Game& game) { define_vessels(game, base); });
        }) {}

  /// A firefly that shows at night, caught with a fresh net.
  void catch_firefly_at(NodePos pos) {
    world.put(pos, firefly);
    ann.hold(net);
    use_on(pos);
  }
};

TEST_F(FireflyTest, NightLamp) {
  ann.give("default:paper 8");
  ann.hold("");
  for (int crafts = 0; crafts < 4; ++crafts) ann.craft({"default:paper", "default:paper"});
  EXPECT_EQ(ann.count("farming:string"), 4);
  const std::string_view string = "farming:string";
  // Three entries make a row: two strings, two strings, then the stick under the left column. The
  // four strings are what eight sheets of paper gave at two a craft.
  EXPECT_EQ(ann.craft({string, string, "", string, string, "", "default:stick"}), net);

  make_night();
  ann.place(firefly, meadow);
  world.run_for(2s);
  EXPECT_EQ(world.name_at(meadow), firefly);
  ann.hold(net);
  use_on(meadow);
  EXPECT_EQ(world.name_at(meadow), "air");
  EXPECT_EQ(ann.count(firefly), 1);
  EXPECT_EQ(ann.handle().player_wielded_pile().pile_wear(), 256);

  EXPECT_EQ(ann.craft({firefly, "", "", glass_bottle}), bottle);
  const NodePos lamp = ann.place(bottle, meadow);
  EXPECT_EQ(world.map().node_light_level(lamp), 9);

  ann.hold("");
  ann.right_click(lamp);
  EXPECT_EQ(world.name_at(lamp), glass_bottle);
  EXPECT_EQ(world.name_at(lamp.above(2)), firefly);
  game.clock.set_day_fraction(0.5);
  world.run_for(1.5s);
  EXPECT_EQ(world.name_at(lamp.above(2)), hidden_firefly);
}

TEST_F(FireflyTest, ReleasedFirefliesFlyToTheFirstFreeUnprotectedCellAbove) {
  const NodePos lamp = meadow;
  // The higher cell is tried first: two above the bottle if it is free and unprotected, else the
  // cell right above. With dirt at lamp.above(2) the firefly lands at lamp.above().
  const struct {
    std::string_view case_name;
    std::string_view second_above;
    bool is_second_protected;
    std::optional<NodePos> flight;
  } cases[] = {
      {"both free", "air", false, lamp.above(2)},
      {"second one taken", "default:dirt", false, lamp.above()},
      {"second one protected", "air", true, lamp.above()},
  };
  for (const auto& release : cases) {
    // The second case leaves a firefly right above the lamp, so the whole column is put back
    // before each release.
    world.put(lamp, bottle);
    world.put(lamp.above(), "air");
    world.put(lamp.above(2), release.second_above);
    game.operations.position_protected = [&](NodePos pos, std::string_view) {
      return release.is_second_protected && pos == lamp.above(2);
    };
    // A placeable stack in hand shows that the click goes to the bottle: were the dirt placed
    // instead, the count would fall to 2.
    ann.hold("default:dirt 3");
    ann.right_click(lamp);
    EXPECT_EQ(world.name_at(*release.flight), firefly) << release.case_name;
    EXPECT_EQ(world.name_at(lamp), glass_bottle) << release.case_name;
    EXPECT_EQ(ann.wielded(), "default:dirt 3") << release.case_name;
  }
}

TEST_F(FireflyTest, ABottleKeepsItsFireflyWithoutAFreeUnprotectedCellAbove) {
  world.put(meadow, bottle);
  // Dirt right above is enough to keep the firefly in, though the cell over it is not blocked
  // here: a release does not pass through a taken cell.
  world.put(meadow.above(), "default:dirt");
  ann.right_click(meadow);
  EXPECT_EQ(world.name_at(meadow), bottle);

  world.put(meadow.above(), "air");
  protect_from_everyone({meadow.above(), meadow.above(2)});
  ann.right_click(meadow);
  EXPECT_EQ(world.name_at(meadow), bottle);
}

TEST_F(FireflyTest, TheBottleFallsOffWhenItsGroundIsDug) {
  world.put(meadow, "default:dirt");
  const NodePos lamp = ann.place(bottle, meadow.above());
  ASSERT_EQ(world.name_at(lamp), bottle);
  EXPECT_TRUE(ann.dig(meadow));
  EXPECT_EQ(world.name_at(lamp), "air");
  EXPECT_THAT(world.dropped_items(), Contains(bottle));
}

TEST_F(FireflyTest, APlacedFireflyHidesInDaylightAndShowsAtNight) {
  ann.place(firefly, meadow);
  world.run_for(1.5s);
  EXPECT_EQ(world.name_at(meadow), hidden_firefly);
  make_night();
  world.run_for(30s);
  EXPECT_EQ(world.name_at(meadow), firefly);
}

TEST_F(FireflyTest, TheNetDropsWhatFindsNoRoomAndWearsOnEverySwing) {
  for (int slot = 0; slot < ann.inventory().inv_list_size("main"); ++slot) {
    // Ninety-nine fills each slot, and the net then takes the place of one stack, so no slot is
    // left for the firefly.
    ann.inventory().inv_set_slot("main", slot, world.pile("default:cobble 99"));
  }
  catch_firefly_at(meadow);
  EXPECT_EQ(world.name_at(meadow), "air");
  EXPECT_THAT(world.dropped_items(), ElementsAre(firefly));

  // A swing at plain stone catches nothing yet wears the net too: 256 from the catch plus 256 here
  // make 512.
  use_on(meadow.below());
  EXPECT_EQ(ann.handle().player_wielded_pile().pile_wear(), 512);
  EXPECT_EQ(world.name_at(meadow.below()), "default:stone");
}

TEST_F(FireflyTest, TheNetBreaksOnItsLastSwingAndSparesProtectedAndCreativeOnes) {
  // The text reads name, count, wear. 255 * 256 = 65280 is one swing short of the end: another 256
  // make 65536, and the net is gone.
  ann.hold(fmt::format("{} 1 {}", net, 255 * 256));
  use_on(meadow.below());
  EXPECT_EQ(ann.wielded(), "");

  protect_from_everyone({meadow, meadow});
  catch_firefly_at(meadow);
  // A swing refused by protection leaves the firefly standing and adds no wear, as the bare name
  // in wielded() shows. The same firefly is caught in the creative step below.
  EXPECT_EQ(world.name_at(meadow), firefly);
  EXPECT_EQ(ann.wielded(), net);

  game.operations.position_protected = [](NodePos, std::string_view) { return false; };
  make_everyone_creative();
  use_on(meadow);
  EXPECT_EQ(ann.count(firefly), 1);
  EXPECT_EQ(ann.wielded(), net);
}

const std::vector<std::string> butterfly_names{"butterflies:butterfly_white", "butterflies:butterfly_red",
                                               "butterflies:butterfly_violet"};

TEST(GeneratedCreaturesTest, WakeInTheirFirstSecondAndSwapByTheLight) {
  TestWorld world(generated_creature_world());
  const ChunkView chunk(world.game(), {80, 0, 0});
  // Positions are taken first, by the forms the generator places: hidden fireflies and visible
  // butterflies. At midnight each has to change into its other form.
  const std::vector<NodePos> fireflies = chunk.find(hidden_firefly);
  const std::vector<NodePos> butterflies = find_all(chunk, butterfly_names);
  ASSERT_FALSE(fireflies.empty());
  ASSERT_FALSE(butterflies.empty());

  world.game().clock.set_day_fraction(0);
  TestPlayer& ann = world.join("ann");
  for (const NodePos pos : fireflies) {
    ann.go(pos);
    world.run_for(1.5s);
    EXPECT_EQ(world.name_at(pos), firefly);
  }
  for (const NodePos pos : butterflies) {
    ann.go(pos);
    world.run_for(1.5s);
    EXPECT_THAT(world.name_at(pos), testing::HasSubstr(":hidden_butterfly_"));
  }
}

/// Fireflies hover two or three cells over the ground, and butterflies two over a flower's.
TEST(GeneratedCreaturesTest, ButterfliesLiveByFlowersAndFirefliesOverTheGround) {
  for (const auto& [generator, site] : {std::pair{"continents", NodePos{80, 0, 0}}, {"v6", NodePos{0, 0, 0}}}) {
    TestWorld world(generated_creature_world(generator));
    const ChunkView chunk(world.game(), site);
    const std::vector<NodePos> fireflies = chunk.find(hidden_firefly);
    EXPECT_FALSE(fireflies.empty()) << generator;
    for (const NodePos pos : fireflies) {
      // Counted from the firefly's own cell: with dirt at y = 5, two cells between put it at y =
      // 8, where below(3) is dirt, and three put it at y = 9, where below(4) is.
      const bool is_over_dirt =
          chunk.name(pos.below(3)).starts_with("default:dirt") || chunk.name(pos.below(4)).starts_with("default:dirt");
      EXPECT_TRUE(is_over_dirt) << generator;
    }
  }

  TestWorld world(generated_creature_world());
  const ChunkView chunk(world.game(), {80, 0, 0});
  for (const NodePos pos : find_all(chunk, butterfly_names)) {
    const NodePos flower_level = pos.below(2);
    int flowers = 0;
    NodeArea::around(flower_level, 1).for_each([&](NodePos near) {
      // The box is three cells high, so the y test keeps its middle layer of nine. For a butterfly
      // at y = 10 that is the layer at y = 8.
      flowers += near.y == flower_level.y && chunk.name(near).starts_with("flowers:");
    });
    EXPECT_GE(flowers, 1);
  }
}

}  // namespace
}  // namespace terravox
