/*
 * Checks how fire is lit, spreads, sounds and goes out. A strike with the lighter passes through
 * the protection rules, then through the struck node's own answer to fire if it has one, and
 * otherwise puts a flame in the free cell above what burns. The tests read the outcome from three
 * places: the nodes on the map, the wear of the lighter and the events sent to the player. Long
 * burns run on simulated time, mostly up to a limit at which the expected state must have come
 * about. Two derived fixtures change the world's options, since these are fixed when the world is
 * built.
 */
#include "mods/nature/fire/fire.hpp"

#include <gmock/gmock.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "mods/player/toolranks/toolranks.hpp"
#include "mods/protocols/ignition.hpp"
#include "mods/world/default/default_mod.hpp"
#include "platform/map/map.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char flame[] = "fire:basic_flame";
constexpr char lighter[] = "fire:flint_and_steel";

// What a derived fixture may change about the world; the defaults give single player without any
// settings.
struct FireOptions {
  bool multiplayer = false;
  NameMap<std::string> settings;
};

/// The base world with fire, in which Anna stands at the origin beside some planks.
class FireTest : public testing::Test {
 protected:
  // The options go into the world's own initialiser because the mods load while it is built. Fire
  // receives the tool ranks, so these load before it.
  explicit FireTest(FireOptions options = {})
      : world({.mods =
                   [](ModLoader& mods) {
                     auto& base = mods.load<DefaultMod>("default");
                     auto& ranks = mods.load<ToolRanks>("toolranks", base);
                     mods.load("test", define_test_nodes);
                     mods.load<Fire>("fire", &ranks);
                   },
               .settings = std::move(options.settings),
               .multiplayer = options.multiplayer}) {
    world.put(planks, "default:wood");
  }

  /// A stand-in for the explosives, which answer a lighter themselves, and a log that burns by its own rule.
  static void define_test_nodes(Game& game) {
    // The leading colon is not part of the name; the tests address the node as test:charge.
    game.items.define_node(
        ":test:charge",
        {.item = {.extensions = Extensions::of(Ignition{.on_ignite = [](Game& owner, NodePos pos, ObjectHandle) {
                    owner.map.write_node(pos, "default:cobble");
                  }})}});
    // The pile is in the flammable group so that fire takes hold of it, and on_burn then decides
    // what becomes of it.
    game.items.define_node(":test:charcoal_pile",
                           {.item = {.group_ratings = {{"flammable", 1}},
                                     .extensions = Extensions::of(Ignition{.on_burn = [](Game& owner, NodePos pos) {
                                       owner.map.write_node(pos, "default:coalblock");
                                     }})}});
  }

  /// Strikes the top of the node, and gives the lighter's wear afterwards; -1 once it is gone.
  int strike(NodePos pos) {
    anna.use(AimTarget::at_node(pos, pos.above()));
    const ItemPile held = anna.handle().player_wielded_pile();
    return held.is(lighter) ? held.pile_wear() : -1;
  }

  // Collects the crackles among the events so far. The pointers lead into anna.events, so they
  // must not be used after that list is cleared or grows.
  std::vector<const SoundPlayed*> crackles() {
    std::vector<const SoundPlayed*> found;
    for (const ClientEvent& event : anna.events) {
      const auto* played = std::get_if<SoundPlayed>(&event);
      if (played && played->sound.sound_file == "fire_fire") found.push_back(played);
    }
    return found;
  }

  int count_in(const NodeArea& area, std::string_view name) {
    return static_cast<int>(
        world.map().list_nodes_in_box(area, world.game().items.make_matcher({std::string(name)})).size());
  }

  // Replaces the protection rule for every player, so a later call drops the area of an earlier
  // one.
  void protect(NodeArea area) {
    world.game().operations.position_protected = [area](NodePos pos, std::string_view) { return area.contains(pos); };
  }

  static constexpr NodePos planks{2, 0, 0};
  TestWorld world;
  // The player belongs to the world, so the world has to be declared, and thereby built, first.
  TestPlayer& anna = world.join("anna");
};

class MultiplayerFireTest : public FireTest {
 protected:
  MultiplayerFireTest() : FireTest({.multiplayer = true}) {}
};

class SilentFireTest : public FireTest {
 protected:
  SilentFireTest() : FireTest({.settings = {{"flame_sound", "false"}}}) {}
};

TEST_F(FireTest, StruckPlanksCatchFireBurnAwayAndTheFlamesDieDown) {
  EXPECT_EQ(anna.craft({"default:flint", "default:steel_ingot"}), lighter);
  anna.hold(lighter);
  // With the planks of the fixture this makes a row of three, from x = 2 to 4, so the fire has to
  // spread to use up all the wood.
  world.put(planks + NodePos{1, 0, 0}, "default:wood");
  world.put(planks + NodePos{2, 0, 0}, "default:wood");

  EXPECT_EQ(strike(planks), 1000);
  EXPECT_EQ(world.name_at(planks.above()), flame);
  EXPECT_TRUE(anna.heard("fire_flint_and_steel"));

  world.run_for(3s);
  ASSERT_THAT(crackles(), testing::SizeIs(1));
  // The loudness depends on the number of flames; a larger fire further down is louder.
  EXPECT_DOUBLE_EQ(crackles()[0]->parameters.sound_gain, 0.0675);
  EXPECT_TRUE(crackles()[0]->parameters.loop_sound);
  EXPECT_EQ(crackles()[0]->parameters.only_player, "anna");

  const NodeArea scene = NodeArea::around(planks, 4);
  EXPECT_TRUE(world.run_until([&] { return count_in(scene, "default:wood") == 0; }, 30min));
  // This limit starts to count when the last wood is gone, since from then on nothing feeds the
  // flames.
  EXPECT_TRUE(world.run_until([&] { return count_in(scene, flame) == 0; }, 61s));
}

TEST_F(FireTest, AStrikeLightsOnlyAFreeCellAboveWhatBurns) {
  // Each round gets a new lighter, so the wear is that of one strike. A strike that lights nothing
  // still costs 1000, but on a node of unknown type it costs nothing.
  const struct {
    std::string_view pointed, above;
    std::string_view lit;
    int wear;
  } cases[] = {
      {"default:wood", "air", flame, 1000},
      {"default:wood", "default:water_source", "default:water_source", 1000},
      {"default:wood", "default:junglegrass", "default:junglegrass", 1000},
      {"default:cobble", "air", "air", 1000},
      {"test:unknown", "air", "air", 0},
  };
  for (const auto& [pointed, above, lit, wear] : cases) {
    SCOPED_TRACE(pointed);
    world.put(planks, pointed);
    world.put(planks.above(), above);
    anna.hold(lighter);
    EXPECT_EQ(strike(planks), wear);
    EXPECT_EQ(world.name_at(planks.above()), lit);
  }

  anna.events.clear();
  anna.hold(lighter);
  // A strike at nothing at all also sparks, with the usual wear and sound.
  EXPECT_EQ(anna.use().refusal, std::nullopt);
  EXPECT_EQ(anna.handle().player_wielded_pile().pile_wear(), 1000);
  EXPECT_TRUE(anna.heard("fire_flint_and_steel"));
}

TEST_F(FireTest, ProtectionKeepsFireOutOfAnAreaEvenFromItsEdge) {
  anna.hold(lighter);
  // Protecting the struck node stops the strike at once: no wear, and a message to the player.
  protect({planks, planks});
  EXPECT_EQ(strike(planks), 0);
  EXPECT_EQ(world.name_at(planks.above()), "air");
  EXPECT_THAT(anna.chat(), ElementsAre("This area is protected"));

  // Now only the cell for the flame is protected. The strike itself goes ahead and costs wear, but
  // no flame appears and no message is sent.
  protect({planks.above(), planks.above()});
  EXPECT_EQ(strike(planks), 1000);
  EXPECT_EQ(world.name_at(planks.above()), "air");

  world.put(planks, "default:coalblock");
  // The same lighter is struck again, so its wear adds up to 2000. The permanent flame of coal
  // respects the protected cell as well.
  EXPECT_EQ(strike(planks), 2000);
  EXPECT_EQ(world.name_at(planks.above()), "air");
  // The one message is still that of the first strike.
  EXPECT_THAT(anna.chat(), testing::SizeIs(1));
}

TEST_F(FireTest, ACoalBlockBurnsForGoodUntilItIsDug) {
  world.put(planks, "default:coalblock");
  anna.hold(lighter);
  strike(planks);
  EXPECT_EQ(world.name_at(planks.above()), "fire:permanent_flame");

  world.run_for(5min);
  EXPECT_EQ(world.name_at(planks.above()), "fire:permanent_flame");

  anna.hold("default:pick_steel");
  // The flame depends on the block beneath it and goes out with it.
  EXPECT_EQ(anna.dig(planks).refusal, std::nullopt);
  EXPECT_EQ(world.name_at(planks.above()), "air");

  world.put(planks, "default:coalblock");
  world.put(planks.above(), "default:torch");
  anna.hold(lighter);
  // A torch already fills the cell above, and the flame does not replace it.
  strike(planks);
  EXPECT_EQ(world.name_at(planks.above()), "default:torch");
}

TEST_F(FireTest, NodesWithTheirOwnAnswerToFireGiveIt) {
  world.put(planks, "test:charge");
  anna.hold(lighter);
  // The node's own answer takes the place of the usual flame, but the strike costs the same wear.
  EXPECT_EQ(strike(planks), 1000);
  EXPECT_EQ(world.name_at(planks), "default:cobble");
  EXPECT_EQ(world.name_at(planks.above()), "air");

  world.put(planks, "test:charcoal_pile");
  world.put(planks.above(), flame);
  // Burning starts at a random moment, so the test waits for the result. The pile becomes coal by
  // its own rule instead of vanishing.
  EXPECT_TRUE(world.run_until([&] { return world.name_at(planks) == "default:coalblock"; }, 20min));
  EXPECT_EQ(world.name_at(planks.above()), flame);
}

TEST_F(FireTest, TheLastStrikeBreaksTheLighter) {
  // At 65000 another 1000 is more wear than a tool can hold, so this strike destroys the lighter
  // and leaves the hand empty.
  anna.handle().player_set_wielded_pile(ItemPile(*world.pile(lighter).type(), 1, 65000));
  EXPECT_EQ(strike(planks), -1);
  EXPECT_EQ(anna.wielded(), "");
  EXPECT_TRUE(anna.heard("default_tool_breaks"));
}

TEST_F(FireTest, CreativePlayersStrikeWithoutWear) {
  world.game().operations.creative_for = [](std::string_view) { return true; };
  anna.hold(lighter);
  EXPECT_EQ(strike(planks), 0);
  EXPECT_EQ(world.name_at(planks.above()), flame);
}

TEST_F(FireTest, WaterPutsAFlameOutWithAHissAndLavaSilently) {
  for (const char* liquid : {"default:water_source", "default:lava_source"}) {
    SCOPED_TRACE(liquid);
    world.fill({{6, 0, 0}, {7, 0, 0}}, "default:cobble");
    world.put({6, 1, 0}, flame);
    anna.events.clear();
    world.put({7, 1, 0}, liquid);
    world.run_for(3s);
    // The liquid may flow into the cell, so the test asks only that the flame is gone, not that
    // air is left.
    EXPECT_NE(world.name_at({6, 1, 0}), flame);
    EXPECT_EQ(anna.heard("fire_extinguish_flame"), std::string_view(liquid) == "default:water_source");
    // Clears the liquid and the cobble, three nodes each way, so that the next round starts
    // afresh. The fixture's planks at x = 2 lie just outside.
    world.fill(NodeArea::around({6, 1, 0}, 3), "air");
  }
}

TEST_F(FireTest, TheCrackleGrowsWithTheFlamesAndStopsWhenTheyAreOut) {
  world.fill({{-4, 0, 3}, {3, 0, 4}}, "default:cobble");
  // Permanent flames keep their number at 8 x 2 = 16 throughout the test, so loudness and position
  // can be foretold.
  world.fill({{-4, 1, 3}, {3, 1, 4}}, "fire:permanent_flame");
  world.run_for(3.1s);
  ASSERT_THAT(crackles(), testing::SizeIs(1));
  EXPECT_DOUBLE_EQ(crackles()[0]->parameters.sound_gain, 0.18);
  // The sound comes from the middle of the flames: x is the mean of -4 to 3, which is -0.5, and z
  // the mean of 3 and 4, which is 3.5.
  EXPECT_EQ(crackles()[0]->parameters.at_position, (Vec3{-0.5, 1, 3.5}));

  // The sound is started anew as time goes on, so after three more seconds a second one has been
  // sent.
  world.run_for(3s);
  EXPECT_THAT(crackles(), testing::SizeIs(2));

  world.fill({{-4, 1, 3}, {3, 1, 4}}, "air");
  // Forgets the earlier crackles, so that only what is sent after the flames are gone counts. The
  // running loop must also be stopped, not just left without a successor.
  anna.events.clear();
  world.run_for(3.5s);
  EXPECT_THAT(crackles(), IsEmpty());
  EXPECT_TRUE(std::ranges::any_of(
      anna.events, [](const ClientEvent& event) { return std::holds_alternative<EffectStopped>(event); }));
}

TEST_F(SilentFireTest, NothingCracklesWhenTheSoundIsOff) {
  world.put(planks.above(), "fire:permanent_flame");
  world.run_for(10s);
  // With the setting off the mod has no sound object at all, and the accessor returns null.
  EXPECT_EQ(world.mod<Fire>().flame_sound(), nullptr);
  EXPECT_THAT(crackles(), IsEmpty());
}

TEST_F(MultiplayerFireTest, FireNeitherSpreadsNorBurnsAndGoesOutSooner) {
  world.put(planks.above(), flame);
  // Lava beside wood would be a source of new fire; the count further down shows that it lights
  // nothing here.
  world.put({6, 0, 0}, "default:lava_source");
  world.put({6, 0, 1}, "default:wood");
  const double timeout = world.map().node_timer_at(planks.above()).timer_timeout();
  EXPECT_GE(timeout, 10);
  EXPECT_LE(timeout, 20);

  // Ten minutes are many times the flame's timeout of 10 to 20 seconds. It lasts because the
  // planks beneath it remain, and they do not burn away.
  world.run_for(10min);
  EXPECT_EQ(world.name_at(planks), "default:wood");
  EXPECT_EQ(world.name_at(planks.above()), flame);
  EXPECT_EQ(count_in(NodeArea::around({6, 0, 0}, 2), flame), 0);

  world.put(planks, "air");
  // Without the planks the flame ends at its next timeout, at most 20 seconds away, so 21 are
  // enough.
  EXPECT_TRUE(world.run_until([&] { return world.name_at(planks.above()) == "air"; }, 21s));
}

}  // namespace
}  // namespace terravox
