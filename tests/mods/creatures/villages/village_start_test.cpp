/*
 * Generates a real chunk in a world with a fixed seed and follows the village that grows there
 * through simulated time. A test first lets the world run past its start-up wait, then loads the
 * block at the known centre, then runs the clock to the stage it wants to see. Chests, gravel
 * paths and people are read back from the map and the object list. Two tests build a second world
 * with the same options and compare it with the first.
 */
#include <thread>

#include <fmt/format.h>

#include "builtin/game/handlers.hpp"
#include "builtin/game/registration.hpp"
#include "mods/creatures/villages/village_land.hpp"
#include "mods/creatures/villages/villages.hpp"
#include "platform/map/blocks/block_loader.hpp"
#include "platform/map/map_block.hpp"
#include "platform/mapgen/map_generator.hpp"
#include "platform/objects/objects.hpp"
#include "support/geometry/position_text.hpp"
#include "tests/mods/world/default/content_test.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Stand-ins for the village people, so that the village's spawns can be counted by name.
void load_people(Game& game) {
  for (const std::string_view name : {":mobs_npc:npc_man", ":mobs_npc:npc_woman", ":mobs_npc:trader"}) {
    // The leading colon lets these names carry another mod's prefix; the tests count them without
    // it.
    define_entity(game, name, {.make_entity = [](Game&) { return std::make_unique<Entity>(); }});
  }
}

void load_villages(ModLoader& mods) {
  load_base_world(mods);
  mods.load<Villages>("villages");
  mods.load("people", load_people);
}

/// The ring buildings may stand lower or higher than the townhall.
std::vector<NodePos> chests_in(TestWorld& world, NodePos centre) {
  const NodePos reach{120, 30, 120};
  // The box reaches 120 nodes to each side and 30 up and down.
  return world.map().list_nodes_in_box({centre - reach, centre + reach},
                                       world.game().items.make_matcher({"default:chest"}));
}

/// Every chest of the village with its apples, bread and steel, in the order of the map.
std::vector<std::string> chests_around(TestWorld& world, NodePos centre) {
  std::vector<std::string> chests;
  for (const NodePos chest : chests_in(world, centre)) {
    // The position opens the text, so comparing two lists compares where the chests stand as well
    // as what they hold.
    std::string contents = format_position(chest);
    for (const ItemPile& pile : world.map().node_metadata_at(chest).meta_node_inventory().inv_list("main")) {
      if (!pile.pile_is_empty()) contents += fmt::format(" {} {}", pile.pile_item_name(), pile.pile_count());
    }
    chests.push_back(std::move(contents));
  }
  return chests;
}

int apples_in(Map& map, NodePos chest) {
  int count = 0;
  for (const ItemPile& pile : map.node_metadata_at(chest).meta_node_inventory().inv_list("main")) {
    // Apples may be spread over several slots, so the piles are added up.
    if (pile.is("default:apple")) count += pile.pile_count();
  }
  return count;
}

int count_of(TestWorld& world, std::string_view name) {
  const std::vector<Entity*> entities = world.game().objects.live_entity_tables();
  return static_cast<int>(
      std::ranges::count_if(entities, [name](const Entity* entity) { return entity->registered_name() == name; }));
}

/// The loaded blocks of the world that are missing from the other or hold other nodes, light included.
std::vector<std::string> blocks_unlike(Map& map, const Map& other) {
  std::vector<std::string> unlike;
  // Blocks that exist in the other world alone are not reported. The caller also compares the
  // numbers of loaded blocks; equal numbers and an empty list together mean the same set of
  // blocks.
  for (const BlockPos pos : map.loaded_blocks().positions()) {
    const MapBlock* block = map.find_block(pos);
    const MapBlock* other_block = other.find_block(pos);
    bool is_alike = other_block != nullptr;
    // The loop ends at the first difference and does not begin when the other world lacks the
    // block, so the null pointer is never followed.
    for (int index = 0; is_alike && index < nodes_per_block; ++index) {
      is_alike = block->cells.at(index) == other_block->cells.at(index);
    }
    if (!is_alike) unlike.push_back(format_position(pos.origin()));
  }
  return unlike;
}

/// A generated world whose chunk around `village_centre` passes the gate.
class VillageStartTest : public testing::Test {
 protected:
  static WorldOptions options() {
    // The centre below fits this seed and generator only, so changing either means finding a new
    // one. The world is kept on disk for the test that restarts it.
    return {.mods = load_villages, .settings = {{"mg_name", "continents"}}, .on_disk = true, .seed = 3};
  }

  // Loading the one block that holds the centre is enough to have its whole chunk generated.
  void generate_village_chunk() { world.game().blocks.load_block(BlockPos::of(village_centre)); }

  const Villages& villages() { return world.mod<Villages>(); }

  std::vector<NodePos> gravel_around() {
    const NodePos reach{120, 0, 120};
    // The box starts at the centre's own height and ends 30 above it, so gravel deeper in the
    // ground is not counted.
    return world.map().list_nodes_in_box({village_centre - reach, village_centre + reach + NodePos{0, 30, 0}},
                                         world.game().items.make_matcher({"default:gravel"}));
  }

  std::vector<NodePos> chests() { return chests_in(world, village_centre); }

  // The middle of the chunk from (208, -32, -32) to (287, 47, 47). The tests also rely on the
  // ground lying at y = 7 here.
  const NodePos village_centre{247, 7, 7};
  TestWorld world{options()};
};

TEST_F(VillageStartTest, TwoSecondsAfterItsChunkIsMadeAVillageIsPlannedRecordedAndItsGroundShaped) {
  // Six seconds are past the start-up wait; the last test shows that four are not.
  world.run_for(6s);
  generate_village_chunk();
  // The start is bracketed: nothing is recorded after 1.5 seconds, and the village is there after
  // 2.5.
  world.run_for(1.5s);
  EXPECT_THAT(villages().centres(), IsEmpty());

  world.run_for(1s);
  ASSERT_THAT(villages().centres(), ElementsAre(village_centre.center()));
  EXPECT_EQ(world.name_at(village_centre), "default:dirt_with_grass");
  EXPECT_EQ(world.name_at(village_centre.below(2)), "default:dirt");
  EXPECT_EQ(world.name_at(village_centre.below(20)), "default:stone");
  for (int level = 1; level <= 36; ++level) EXPECT_EQ(world.name_at(village_centre.above(level)), "air") << level;
  EXPECT_GT(gravel_around().size(), 50U);

  // After the restart the centres can come from storage alone.
  world.restart();
  EXPECT_THAT(villages().centres(), ElementsAre(village_centre.center()));
}

TEST_F(VillageStartTest, TheBuildingsStandWithApplesInEveryChestAndPeopleBesideThem) {
  world.run_for(6s);
  generate_village_chunk();
  world.run_for(2.5s);

  // The townhall extends from the centre towards +x and +z, so the centre is a corner of this box.
  const NodeArea townhall{village_centre, village_centre + NodePos{10, 12, 10}};
  EXPECT_GT(world.map().list_nodes_in_box(townhall, world.game().items.make_matcher({"default:stonebrick"})).size(),
            100U);
  // The townhall's two chests and at least one more elsewhere.
  const std::vector<NodePos> placed = chests();
  ASSERT_GE(placed.size(), 3U);
  for (const NodePos chest : placed) {
    EXPECT_GE(apples_in(world.map(), chest), 1) << format_position(chest);
    EXPECT_LE(apples_in(world.map(), chest), 3) << format_position(chest);
  }
  // Every chest has room beside it for a man and a woman.
  EXPECT_EQ(count_of(world, "mobs_npc:npc_man"), std::ssize(placed));
  EXPECT_EQ(count_of(world, "mobs_npc:npc_woman"), std::ssize(placed));
  // Traders come later than the men and women: none are there after 2.5 seconds, some after 5.5.
  EXPECT_EQ(count_of(world, "mobs_npc:trader"), 0);

  world.run_for(3s);
  EXPECT_GT(count_of(world, "mobs_npc:trader"), 0);
}

TEST_F(VillageStartTest, TheSameSeedGivesTheSameVillage) {
  world.run_for(6s);
  generate_village_chunk();
  world.run_for(3s);
  const std::vector<NodePos> paths = gravel_around();
  const std::vector<std::string> filled = chests_around(world, village_centre);

  // The second world goes through the same waits in the same order, since the moment of generation
  // could otherwise differ.
  TestWorld again(options());
  again.run_for(6s);
  again.game().blocks.load_block(BlockPos::of(village_centre));
  again.run_for(3s);
  EXPECT_EQ(again.mod<Villages>().centres(), villages().centres());
  EXPECT_EQ(
      again.map().list_nodes_in_box({village_centre - NodePos{120, 0, 120}, village_centre + NodePos{120, 30, 120}},
                                    again.game().items.make_matcher({"default:gravel"})),
      paths);
  EXPECT_EQ(chests_around(again, village_centre), filled);
}

TEST_F(VillageStartTest, LandMadeAheadGivesTheSameVillageAndWorldAsLandMadeByTheBuild) {
  world.run_for(6s);
  generate_village_chunk();
  // The real game's time between steps, in which the generator's workers make the land.
  for (int step = 0; step < world.game().server.steps_in(3); ++step) {
    world.step();
    // Simulated seconds pass almost at once, so without real sleep the worker threads would hardly
    // get to make any land before the build needs it.
    std::this_thread::sleep_for(10ms);
  }

  TestWorld again(options());
  Game& game = again.game();
  // Takes back whatever the gate asks for, so that the build makes all the land it reads.
  game.handlers.add_map_generated_handler([&](const NodeArea& chunk) {
    // The handler hears of other chunks too, and only the village's own chunk has areas to take
    // back.
    if (!chunk.contains(village_centre)) return;
    const std::vector<int>& heights = game.mapgen.map_generator_output()->height_map;
    // The areas are worked out again from the same height map and water level, so that they match
    // the ones asked for.
    for (const NodeArea& area : guess_village_land(chunk, heights, game.mapgen.map_generator_params().water_level)) {
      game.blocks.withdraw_prefetch(area);
    }
  });
  again.run_for(6s);
  game.blocks.load_block(BlockPos::of(village_centre));
  again.run_for(3s);

  // Makes sure there is a village to compare; two worlds without one would agree as well.
  ASSERT_THAT(villages().centres(), ElementsAre(village_centre.center()));
  EXPECT_EQ(again.mod<Villages>().centres(), villages().centres());
  EXPECT_EQ(again.map().loaded_blocks().size(), world.map().loaded_blocks().size());
  EXPECT_THAT(blocks_unlike(world.map(), again.map()), IsEmpty());
  EXPECT_EQ(chests_around(again, village_centre), chests_around(world, village_centre));
}

TEST_F(VillageStartTest, NoVillageStartsInTheFirstSecondsAfterLoading) {
  world.run_for(4s);
  generate_village_chunk();
  // Ten more seconds show that the early chunk is passed over for good and not merely delayed.
  world.run_for(10s);
  EXPECT_THAT(villages().centres(), IsEmpty());
}

}  // namespace
}  // namespace terravox
