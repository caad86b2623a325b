/*
 * Checks how plants, ground cover, liquids and snow change the world over time. Rules that
 * normally wait for their turn are looked up by label and called at once on a small layout of
 * nodes, while a few tests run the world to see a rule act by itself. Each layout is built around
 * one position, and a derived world with other settings shows that rules can be left out.
 */
#include "platform/map/actions/node_actions.hpp"
#include "tests/mods/world/default/device_test.hpp"

namespace terravox {
namespace {

// Returns null when no action carries the label, which is how the test of the settings tells that
// a rule was never registered.
const PeriodicNodeAction* find_action(TestWorld& world, std::string_view label) {
  const auto& actions = world.game().platform.node_actions.periodic_node_action_list();
  const auto found = std::ranges::find(actions, label, &PeriodicNodeAction::action_label);
  return found == actions.end() ? nullptr : &*found;
}

class GrowthTest : public DeviceTest {
 protected:
  /// Gives the node its turn now, which would otherwise come once in minutes.
  void run_action(std::string_view label, NodePos at) {
    // The label must belong to a registered action, because the result is used without a check.
    // The direct call bypasses the interval and chance, and the node is read just before it, so
    // the action sees the current state.
    find_action(world, label)->periodic_action_fn(world.game(), {at, world.map().read_node(at)});
  }

  Node node_at(NodePos at) { return world.map().read_node(at); }

  DefaultMod& base = world.mod<DefaultMod>();
  const NodePos pos{0, 0, 3};
};

TEST_F(GrowthTest, AnUprightCactusOnSandGrowsToFour) {
  world.put(pos, "default:cactus");
  // Without sand the attempt ends at the node below the cactus.
  EXPECT_EQ(base.grow_cactus(pos, node_at(pos)).end, pos.below());

  world.put(pos.below(), "default:sand");
  EXPECT_FALSE(base.grow_cactus(pos, node_at(pos).with_param2(4)).grew);
  // The scan stops just above the column: at height 1 it ends at above(1) and adds a cactus there,
  // at height 4 it ends at above(4) and adds nothing. The topmost cactus is therefore at above(3).
  for (int height = 1; height <= 4; ++height) {
    const ColumnGrowth growth = base.grow_cactus(pos, node_at(pos));
    EXPECT_EQ(growth.grew, height < 4);
    EXPECT_EQ(growth.end, pos.above(height));
  }
  EXPECT_EQ(world.name_at(pos.above(3)), "default:cactus");
}

TEST_F(GrowthTest, SugarCaneGrowsNearWaterAndIsCutForPaper) {
  constexpr char cane[] = "default:sugarcane";
  world.put(pos.below(), "default:dirt");
  world.put(pos, cane);
  // Water four nodes away is too far; the source placed next, at three, is near enough.
  world.put(pos + NodePos{4, -1, 0}, "default:water_source");
  EXPECT_FALSE(base.grow_sugarcane(pos, node_at(pos)).grew);

  world.put(pos + NodePos{3, -1, 0}, "default:water_source");
  // Three turns raise the cane from one to four nodes, and the other two must add nothing. Digging
  // the second node brings down the two above it, hence three loose canes.
  for (int turn = 0; turn < 5; ++turn) run_action("Grow sugarcane", pos);
  world.game().operations.dig_node_default(pos.above(), node_at(pos.above()), anna.handle());
  EXPECT_EQ(count_loose(cane), 3);
  EXPECT_THAT(anna.craft({cane, cane, cane}), testing::StartsWith("default:paper"));
}

TEST_F(GrowthTest, DirtTakesAndLosesItsCover) {
  // Cover comes from the plant or snow above or else from the neighbour, and stone above prevents
  // it. Stone and water strip existing grass, while a torch and gone:mystery leave it alone.
  const struct {
    std::string_view action, dirt, above, beside, result;
  } cases[] = {
      {"Grass spread", "default:dirt", "default:glass", "default:dirt_with_dry_grass", "default:dirt_with_dry_grass"},
      {"Grass spread", "default:dirt", "default:stone", "default:dirt_with_grass", "default:dirt"},
      {"Grass spread", "default:dirt_with_snow", "air", "default:dirt_with_grass", "default:dirt_with_grass"},
      {"Grass spread", "default:dirt", "default:grass", "default:stone", "default:dirt_with_grass"},
      {"Grass spread", "default:dirt", "default:dry_grass", "default:stone", "default:dirt_with_dry_grass"},
      {"Grass spread", "default:dirt", "default:snow", "default:stone", "default:dirt_with_snow"},
      {"Grass covered", "default:dirt_with_grass", "default:stone", "air", "default:dirt"},
      {"Grass covered", "default:dirt_with_grass", "default:water_source", "air", "default:dirt"},
      {"Grass covered", "default:dirt_with_grass", "default:torch", "air", "default:dirt_with_grass"},
      {"Grass covered", "default:dirt_with_grass", "gone:mystery", "air", "default:dirt_with_grass"},
  };
  for (const auto& [action, dirt, above, beside, result] : cases) {
    world.put(pos.above(), above);
    world.put(pos + NodePos{1, 0, 0}, beside);
    // The dirt goes in last because placing snow can itself turn the dirt below into
    // dirt_with_snow, which would hide what the action does.
    world.put(pos, dirt);
    run_action(action, pos);
    EXPECT_EQ(world.name_at(pos), result) << action << " under " << above;
  }
}

// The action has to go by the node's name, since the stairs come from a mod that is not loaded
// here.
TEST_F(GrowthTest, MossKeepsAStairsFacing) {
  world.put(pos, "stairs:stair_default_cobble", 3);
  run_action("Moss growth", pos);
  EXPECT_EQ(world.name_at(pos), "stairs:stair_default_mossycobble");
  EXPECT_EQ(node_at(pos).param2, 3);
}

TEST_F(GrowthTest, WaterHardensLava) {
  world.put(pos.below(), "default:lava_source");
  world.put(pos, "default:water_source");
  // This half waits for the rule to run by itself; the half below calls it directly and shows that
  // flowing lava becomes stone instead of obsidian.
  EXPECT_TRUE(world.run_until([&] { return node_at(pos.below()).is("default:obsidian"); }, 60s));
  EXPECT_TRUE(anna.heard("default_cool_lava"));

  world.put(pos, "default:lava_flowing");
  run_action("Lava cooling", pos);
  EXPECT_EQ(world.name_at(pos), "default:stone");
}

TEST_F(GrowthTest, LavaDripsThroughACeilingAndSparks) {
  world.put(pos.above(1), "default:stone");
  world.put(pos.above(2), "default:lava_source");
  run_action("Liquid particles", pos.above(2));

  std::vector<std::pair<double, double>> heights_and_speeds;
  for (const ClientEvent& event : anna.events) {
    if (const auto* started = std::get_if<EmitterStarted>(&event)) {
      heights_and_speeds.emplace_back(started->emitter.pos_min.y, started->emitter.vel_min.y);
    }
  }
  // Heights are world coordinates: the stone lies at y 1 and the lava at y 2. The drip starts at 1
  // moving down, the sparks at 2 moving up.
  EXPECT_THAT(heights_and_speeds, ElementsAre(testing::Pair(1, -1), testing::Pair(2, 1)));
}

TEST_F(GrowthTest, ACactusCostsTwoHealthASecond) {
  world.put(pos, "default:cactus");
  // The cactus centred on z 3 begins at 2.5, so anna stands beside it, not in it. Three seconds at
  // two points each cost 6.
  anna.client().go_to({0, -0.5, 2.25});
  world.run_for(3s);
  EXPECT_EQ(anna.handle().obj_health(), full_health - 6);
}

TEST_F(GrowthTest, ASnowballIsUsedUpOnlyWhereItsSnowFits) {
  anna.place("default:snowball 2", pos);
  EXPECT_EQ(world.name_at(pos), "default:snow");
  EXPECT_EQ(anna.wielded(), "default:snowball");

  // The stone now fills the spot, so the last snowball must stay in hand.
  world.put(pos, "default:stone");
  anna.place("default:snowball", pos);
  EXPECT_EQ(anna.wielded(), "default:snowball");
}

// Settings go in through the constructor because the mod reads them while it loads and registers
// its rules. Creative mode is what removes the cactus damage.
class SwitchedOffGrowthTest : public DeviceTest {
 protected:
  SwitchedOffGrowthTest()
      : DeviceTest({{"enable_lavacooling", "false"}, {"enable_liquid_particles", "false"}, {"creative_mode", "true"}}) {
  }
};

TEST_F(SwitchedOffGrowthTest, SettingsRemoveTheirRules) {
  for (const char* label : {"Lava cooling", "Liquid particles", "Cactus damage"}) {
    EXPECT_EQ(find_action(world, label), nullptr) << label;
  }
}

}  // namespace
}  // namespace terravox
