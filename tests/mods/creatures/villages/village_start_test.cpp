#include <fmt/format.h>

#include "builtin/game/registration.hpp"
#include "mods/creatures/villages/villages.hpp"
#include "platform/map/block_loader.hpp"
#include "platform/objects/objects.hpp"
#include "support/position_text.hpp"
#include "tests/mods/world/default/content_test.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Stand-ins for the village people, so that the village's spawns can be counted by name.
void load_people(Game& game) {
  for (const std::string_view name : {":mobs_npc:npc_man", ":mobs_npc:npc_woman", ":mobs_npc:trader"}) {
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
  return world.map().list_nodes_in_box({centre - reach, centre + reach},
                                       world.game().items.make_matcher({"default:chest"}));
}

/// Every chest of the village with its apples, bread and steel, in the order of the map.
std::vector<std::string> chests_around(TestWorld& world, NodePos centre) {
  std::vector<std::string> chests;
  for (const NodePos chest : chests_in(world, centre)) {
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
    if (pile.is("default:apple")) count += pile.pile_count();
  }
  return count;
}

int count_of(TestWorld& world, std::string_view name) {
  const std::vector<Entity*> entities = world.game().objects.live_entity_tables();
  return static_cast<int>(
      std::ranges::count_if(entities, [name](const Entity* entity) { return entity->registered_name() == name; }));
}

/// A generated world whose chunk around `village_centre` passes the gate.
class VillageStartTest : public testing::Test {
 protected:
  static WorldOptions options() {
    return {.mods = load_villages, .settings = {{"mg_name", "continents"}}, .on_disk = true, .seed = 3};
  }

  void generate_village_chunk() { world.game().blocks.load_block(BlockPos::of(village_centre)); }

  const Villages& villages() { return world.mod<Villages>(); }

  std::vector<NodePos> gravel_around() {
    const NodePos reach{120, 0, 120};
    return world.map().list_nodes_in_box({village_centre - reach, village_centre + reach + NodePos{0, 30, 0}},
                                         world.game().items.make_matcher({"default:gravel"}));
  }

  std::vector<NodePos> chests() { return chests_in(world, village_centre); }

  const NodePos village_centre{247, 7, 7};
  TestWorld world{options()};
};

TEST_F(VillageStartTest, TwoSecondsAfterItsChunkIsMadeAVillageIsPlannedRecordedAndItsGroundShaped) {
  world.run_for(6s);
  generate_village_chunk();
  world.run_for(1.5s);
  EXPECT_THAT(villages().centres(), IsEmpty());

  world.run_for(1s);
  ASSERT_THAT(villages().centres(), ElementsAre(village_centre.center()));
  EXPECT_EQ(world.name_at(village_centre), "default:dirt_with_grass");
  EXPECT_EQ(world.name_at(village_centre.below(2)), "default:dirt");
  EXPECT_EQ(world.name_at(village_centre.below(20)), "default:stone");
  for (int level = 1; level <= 36; ++level) EXPECT_EQ(world.name_at(village_centre.above(level)), "air") << level;
  EXPECT_GT(gravel_around().size(), 50U);

  world.restart();
  EXPECT_THAT(villages().centres(), ElementsAre(village_centre.center()));
}

TEST_F(VillageStartTest, TheBuildingsStandWithApplesInEveryChestAndPeopleBesideThem) {
  world.run_for(6s);
  generate_village_chunk();
  world.run_for(2.5s);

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

TEST_F(VillageStartTest, NoVillageStartsInTheFirstSecondsAfterLoading) {
  world.run_for(4s);
  generate_village_chunk();
  world.run_for(10s);
  EXPECT_THAT(villages().centres(), IsEmpty());
}

}  // namespace
}  // namespace terravox
