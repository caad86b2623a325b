/*
 * Checks that map blocks load, stay active, leave memory and come back from the store without
 * losing or doubling anything. The BlockLoaderTest cases drive a whole game world on disk through
 * steps, restarts and crashes, and then look at nodes, metadata, timers and entities. The
 * BlockRecordsTest cases work on encoded records alone: they check round trips, the kept tables of
 * names and the refusal of damaged bytes. A block must be loaded before its nodes can be read, and
 * activated before its stored entities appear.
 */
#include "platform/map/blocks/block_loader.hpp"

#include <gmock/gmock.h>

#include "builtin/game/handlers.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/registration.hpp"
#include "platform/items/item_table.hpp"
#include "platform/map/blocks/block_records.hpp"
#include "platform/objects/objects.hpp"
#include "platform/server/server.hpp"
#include "platform/storage/world_store.hpp"
#include "support/errors.hpp"
#include "support/records/bytes.hpp"
#include "tests/support/fixture_mod.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Marker : public Entity {
 public:
  explicit Marker(Game&) {}
};

// The marker comes from a mod of its own, so a test can restart with the fixture mod alone and
// leave its type unknown.
void load_mods(ModLoader& mods) {
  load_fixture_mod(mods);
  mods.load("t", [](Game& game) { define_entity(game, "t:marker", {.make_entity = make_entity_of<Marker>}); });
}

// The world is on disk because its restarts must find what was stored. The two places are about 50
// blocks apart, so activity around one does not reach the other.
class BlockLoaderTest : public testing::Test {
 protected:
  static constexpr NodePos here{1, 0, 1};
  static constexpr NodePos far_away{800, 0, 0};

  BlockLoader& blocks() { return world.game().blocks; }
  ObjectHandle spawn(NodePos pos) { return world.game().objects.spawn_entity(pos.center(), "t:marker"); }

  /// Where the markers are, after a crash that follows a checkpoint.
  std::vector<NodePos> markers_after_crash() {
    // Only what the checkpoint stored outlasts the crash. Both places are then activated, since
    // stored entities come back with their blocks, and a marker stored twice would be listed
    // twice.
    world.game().server.checkpoint();
    world.crash_and_restart();
    for (const NodePos pos : {here, far_away}) blocks().activate_around(pos.center());

    std::vector<NodePos> places;
    for (const ObjectHandle marker : world.entities("t:marker")) places.push_back(nearest_node(marker.obj_position()));
    return places;
  }

  TestWorld world{{.mods = load_mods, .on_disk = true}};
};

TEST_F(BlockLoaderTest, ActivityFollowsPlayersAndIdleBlocksLeaveMemoryWithNothingLost) {
  TestPlayer& ann = world.join("ann");
  world.put(here, "fixture:chest");
  world.map().node_metadata_at(here).meta_node_inventory().inv_set_slot("main", 0, world.pile("fixture:dirt 3"));
  spawn(here);
  blocks().keep_block_loaded({-20, 0, 0});

  ann.go(far_away + NodePos{40, 0, 40});
  // The player keeps 5 blocks active along each axis, 125 in all, and the block kept loaded lies
  // far from them and adds one. The block at here is idle long enough to be unloaded.
  world.run_for(35s);
  EXPECT_EQ(blocks().active_block_count(), 125 + 1);
  EXPECT_EQ(blocks().loaded_block_count(), 125 + 1);
  EXPECT_EQ(world.name_at(here), "ignore");
  EXPECT_THAT(world.entities("t:marker"), IsEmpty());

  // The active blocks shift by one as the player moves, so the chest's block stays active through
  // both steps and its marker must not be made a second time.
  ann.go({16, 0, 0});
  world.step();
  ann.handle().obj_place_at({0, 0, 0});
  world.step();
  // The kept block at x -20 is now among the 125 around the player, so it no longer adds one.
  EXPECT_EQ(blocks().active_block_count(), 125);
  EXPECT_EQ(world.slot(here, "main"), "fixture:dirt 3");
  EXPECT_EQ(world.entities("t:marker").size(), 1U);
}

TEST_F(BlockLoaderTest, ARestartKeepsNamesBytesMetadataAndTimers) {
  const auto cell = [](int index) { return NodePos{0, 16, 0} + cell_offset(index); };
  // More than 256 names force the palette indexes into a second byte. The index also goes into
  // param2, which holds one byte, so cell 299 reads back 43.
  constexpr int name_count = 300;
  for (int index = 0; index < name_count; ++index) world.put(cell(index), "gone:n" + std::to_string(index), index);
  world.put(here, "fixture:lamp");
  world.map().node_metadata_at(here).meta_put_text("secret", "x");
  world.map().node_metadata_at(here).meta_hide_keys({"secret"});
  world.map().node_timer_at(here).timer_restore(9, 2);

  world.restart();
  for (int index = 0; index < name_count; ++index) {
    ASSERT_EQ(world.name_at(cell(index)), "gone:n" + std::to_string(index));
    ASSERT_EQ(world.map().read_node(cell(index)).param2, index % 256);
  }
  EXPECT_EQ(world.map().node_light_level(here.above(), 0.0), 11);
  EXPECT_EQ(world.meta(here, "secret"), "x");
  // The hidden mark must be stored along with the field: the secret is still readable by key but
  // not among the visible fields.
  EXPECT_TRUE(world.map().node_metadata_at(here).visible_fields().empty());
  EXPECT_EQ(world.map().node_timer_at(here).timer_elapsed(), 2.05) << "a start runs one step";

  // The stored name was kept although nothing defined it, so an alias set afterwards can still
  // give the node a meaning.
  world.game().items.define_alias("gone:n7", "fixture:dirt");
  EXPECT_EQ(world.name_at(cell(7)), "fixture:dirt");
}

TEST_F(BlockLoaderTest, AfterACrashTheLastCheckpointHoldsEveryBlockThatChanged) {
  // This block stays in memory after the checkpoint, so the second put tests that a block already
  // stored is marked as changed again.
  blocks().keep_block_loaded(here);
  world.put(here, "fixture:dirt");
  world.game().server.checkpoint();
  world.put(here, "fixture:stone");
  world.put(far_away, "fixture:dirt");
  world.run_for(40s);
  ASSERT_EQ(world.name_at(far_away), "ignore") << "stored and unloaded";

  // This put brings the block back from the store, and the change must be noticed on the newly
  // loaded copy.
  world.put(far_away, "fixture:chest");
  world.game().server.checkpoint();
  world.crash_and_restart();
  EXPECT_EQ(world.name_at(here), "fixture:stone") << "changed again after a checkpoint";
  blocks().load_block(BlockPos::of(far_away));
  EXPECT_EQ(world.name_at(far_away), "fixture:chest") << "changed again after it came back";
}

TEST_F(BlockLoaderTest, AfterACrashAnEntityExistsExactlyOnce) {
  world.join("ann");
  const ObjectHandle marker = spawn(here);
  world.game().server.checkpoint();
  // The marker goes from block 0 to block 1 along x. Both blocks must be stored again, or the
  // marker would be found twice or not at all after the crash.
  marker.obj_place_at({20, 0, 0});
  EXPECT_THAT(markers_after_crash(), ElementsAre(NodePos{20, 0, 0})) << "crossed into another block";

  world.entities("t:marker").at(0).obj_place_at(far_away.center());
  EXPECT_THAT(markers_after_crash(), ElementsAre(far_away)) << "came out of a stored block";

  // After the restart no player holds this place active, so the marker leaves the live entities
  // and waits in its block. The next checkpoint must not lose it.
  world.step(2);
  ASSERT_THAT(world.entities("t:marker"), IsEmpty());
  EXPECT_THAT(markers_after_crash(), ElementsAre(far_away)) << "was put away";

  world.entities("t:marker").at(0).obj_despawn();
  EXPECT_THAT(markers_after_crash(), IsEmpty());
}

TEST_F(BlockLoaderTest, EntitiesWaitInUngeneratedAndCrowdedBlocksAndWhileTheirTypeIsUnknown) {
  for (int count = 0; count < 70; ++count) spawn(far_away);
  world.step();
  EXPECT_EQ(world.name_at(far_away), "ignore");

  // The block is activated while the marker type does not exist. The 70 entities cannot be made
  // then, but they must still be there when the mod returns.
  world.restart([](WorldOptions& options) { options.mods = load_fixture_mod; });
  blocks().activate_around(far_away.center());
  world.restart([](WorldOptions& options) { options.mods = load_mods; });
  EXPECT_EQ(markers_after_crash().size(), 70U);

  world.run_for(35s);
  blocks().clear_stored_entities(true);
  EXPECT_THAT(markers_after_crash(), IsEmpty());
}

TEST_F(BlockLoaderTest, AChunkIsAnnouncedOnceAlsoWhenItsHandlerLoadsMore) {
  std::vector<int> announced;
  // The handler writes into the next chunk, which generates that chunk while the first is still
  // being announced and so calls the handler again from within itself.
  world.game().handlers.add_map_generated_handler([&](const NodeArea& chunk) {
    announced.push_back(chunk.min.x);
    world.put(chunk.max, "fixture:dirt");
    world.put(far_away + NodePos{80, 0, 0}, "fixture:glass");
  });

  blocks().load_block(BlockPos::of(far_away));
  // The blocks leave memory here, so activating them again shows that chunks read back from the
  // store are not announced a second time.
  world.run_for(35s);
  ASSERT_EQ(blocks().loaded_block_count(), 0);
  blocks().activate_around(far_away.center());
  // Chunks are 80 nodes wide: x 800 lies in the one from 768 to 847, and the handler's write at
  // 880 in the one that starts at 848.
  EXPECT_THAT(announced, ElementsAre(768, 848));
  EXPECT_EQ(world.name_at({847, 47, 47}), "fixture:dirt");
}

TEST_F(BlockLoaderTest, ErasedBlocksAreGeneratedAfreshAndTheirNeighboursStay) {
  world.put(here, "fixture:chest");
  world.put({16, 0, 0}, "fixture:dirt");
  world.put({0, 0, 100}, "fixture:dirt");
  world.restart();
  world.join("ann");

  // The area covers the blocks from z 0 to z 6 at x 0. The dirt at x 16 is in the next block and
  // must stay.
  EXPECT_TRUE(blocks().erase_area_blocks({here, {1, 0, 100}}));
  world.step();
  // The block at z 100 is beyond the reach of the player's activity, so it has to be loaded before
  // its node can be read.
  blocks().load_block(BlockPos::of({0, 0, 100}));
  EXPECT_EQ(blocks().active_block_count(), 125);
  EXPECT_EQ(world.name_at(here), "air");
  EXPECT_EQ(world.meta(here, node_form), "");
  EXPECT_EQ(world.name_at({0, 0, 100}), "air");
  EXPECT_EQ(world.name_at({16, 0, 0}), "fixture:dirt");
}

TEST_F(BlockLoaderTest, AnAreaIsLoadedOverSeveralStepsAndCountedDown) {
  std::set<BlockPos> reported;
  // The area runs over x 800 to 900, y 0 to 20 and z 0 to 40, which touches 7, 2 and 3 blocks of
  // 16 nodes, 42 in all.
  int last_remaining = 7 * 2 * 3;
  blocks().load_or_generate_area({far_away, far_away + NodePos{100, 20, 40}}, [&](BlockPos pos, int remaining) {
    EXPECT_NE(world.map().find_block(pos), nullptr);
    // The remaining count leaves out the block being reported, so the first call gives 41 and the
    // last 0.
    EXPECT_EQ(remaining, --last_remaining);
    reported.insert(pos);
  });

  // One step must not finish the work, or a large area would hold up the game.
  world.step();
  EXPECT_GT(last_remaining, 0);
  world.run_for(1s);
  EXPECT_EQ(reported.size(), 7U * 2 * 3);
}

/// A block-nodes record of one node, whose palette holds these names.
std::string block_nodes_naming(std::span<const std::string> names) {
  ByteWriter writer;
  for (const std::uint64_t header : {1, 0, 0}) writer.write_unsigned(header);
  writer.write_unsigned(names.size());
  for (const std::string& name : names) writer.write_text(name);
  // A palette of more than 256 names has a second plane of index bytes.
  const int planes = names.size() > 256 ? 4 : 3;
  for (int plane = 0; plane < planes; ++plane) writer.write_text(std::string(1, '\0'));
  return writer.take();
}

std::vector<std::string> numbered_names(int count, int first = 0) {
  std::vector<std::string> names;
  for (int number = first; number < first + count; ++number) names.push_back(fmt::format("gone:{}", number));
  return names;
}

TEST_F(BlockLoaderTest, ABlockThatNamesANodeLongerThanAnyItemIsDamaged) {
  const std::string names[] = {std::string(max_item_name_bytes + 1, 'a')};
  // The record is written straight to the store, so the long name first meets a check when the
  // block is decoded.
  world.game().platform.store.write(RecordKind::block_nodes, "50,0,0", block_nodes_naming(names));
  EXPECT_FALSE(world.game().server.run_guarded([&] { blocks().load_block({50, 0, 0}); }));
  EXPECT_TRUE(world.logged("A stored record is damaged: a node name in it is too long"));
}

TEST_F(BlockLoaderTest, ABlockThatWouldUseUpTheContentIdsIsDamagedAndKept) {
  const std::string oversized = block_nodes_naming(numbered_names(70'000));
  world.game().platform.store.write(RecordKind::block_nodes, "50,0,0", oversized);
  // Full palettes that are sound one by one run out of ids together.
  constexpr int blocks_to_exhaust = 16;
  for (int block = 0; block < blocks_to_exhaust; ++block) {
    // The numbering goes on from block to block, so no two palettes share a name and each needs
    // ids of its own.
    const std::vector<std::string> names = numbered_names(nodes_per_block, block * nodes_per_block);
    world.game().platform.store.write(RecordKind::block_nodes, fmt::format("60,{},0", block),
                                      block_nodes_naming(names));
  }
  world.game().server.checkpoint();

  const auto damage_of = [this](std::string_view key) {
    return fmt::format("The stored block \"{}\" in the world database {} cannot be read: A stored record is damaged",
                       key, (world.folder() / "world.sqlite").string());
  };
  Server& server = world.game().server;
  EXPECT_FALSE(server.run_guarded([&] { blocks().load_block({50, 0, 0}); }));
  EXPECT_TRUE(world.logged(damage_of("50,0,0")));
  // An orderly shutdown gets its chance to save before the restart. The unreadable record must
  // still be there byte for byte, not replaced by an empty or newly generated block.
  server.shut_down();
  world.crash_and_restart();
  EXPECT_EQ(world.game().platform.store.read(RecordKind::block_nodes, "50,0,0"), oversized);

  // The restart gives a new item table, so the ids are counted afresh. Blocks 0 to 14 load, and
  // the failure comes with the last one, 15.
  EXPECT_FALSE(world.game().server.run_guarded([&] {
    for (int block = 0; block < blocks_to_exhaust; ++block) blocks().load_block({60, block, 0});
  }));
  EXPECT_TRUE(world.logged(damage_of("60,15,0")));
}

TEST(BlockRecordsTest, ContentsThatDeclareMillionsOfThingsOrEntitiesOutsideTheWorldAreDamaged) {
  // A node's inventory of two million empty slots, which would all be read; zeros compress to almost nothing.
  ByteWriter writer;
  for (const std::uint64_t field : {1, 0, 1, 0, 0, 0, 1}) writer.write_unsigned(field);
  writer.write_text("main");
  writer.write_unsigned(2 << 20);
  // The zeros cover all 2,097,152 declared slots, so the record is not cut short and the count
  // itself must be what is refused.
  writer.write_raw(std::string((2 << 20) + 2, '\0'));

  ItemTable items;
  MapBlock block;
  const std::string bytes = writer.take();
  EXPECT_THAT([&] { decode_block_contents(bytes, block, items); },
              testing::ThrowsMessage<StorageError>(testing::HasSubstr("too many things")));

  // One position is far outside the world, the other is NaN, for which every comparison with a
  // bound is false, so a test for being too large or too small would let it through.
  for (const Vec3 position : {Vec3{0, 1e9, 0}, Vec3{std::nan(""), 0, 0}}) {
    MapBlock lost;
    lost.stored_entities.push_back({.type_name = "fixture:ball", .position = position});
    EXPECT_THROW(decode_block_contents(encode_block_contents(lost), block, items), StorageError);
  }
}

TEST(BlockRecordsTest, CellsSurviveWhicheverOfTheirBytesVary) {
  constexpr NodeCell fill{CONTENT_ID_AIR, 3, 4};
  ItemTable items;
  // The first row leaves all cells alike, and the others vary only the content, only param1 or
  // only param2. The odd cell is the last one, where an encoding that ends too early would show.
  for (const NodeCell odd : {fill, {CONTENT_ID_UNLOADED, 3, 4}, {CONTENT_ID_AIR, 9, 4}, {CONTENT_ID_AIR, 3, 9}}) {
    MapBlock block{.cells = BlockCells(fill)};
    block.cells.set(nodes_per_block - 1, odd);

    MapBlock decoded;
    decode_block_nodes(encode_block_nodes(block, items), decoded, items);
    EXPECT_TRUE(std::ranges::equal(decoded.cells.cells(), block.cells.cells()));
  }
}

TEST(BlockRecordsTest, ACopyForLaterEncodingKeepsTheCellsAsTheyWereWhileTheBlockChanges) {
  ItemTable items;
  for (const bool is_uniform : {true, false}) {
    for (const bool is_light_first : {true, false}) {
      MapBlock block;
      // Without this write all cells are alike. Both kinds of block are tried because the copy
      // must hold whichever way the cells are kept.
      if (!is_uniform) block.cells.set(7, {CONTENT_ID_AIR, 1, 2});
      const std::vector<NodeCell> before(block.cells.cells().begin(), block.cells.cells().end());
      StoredNames names(items);
      BlockNodesBatch batch;
      const std::size_t place = batch.add(block, names);

      // The light and the node are changed in both orders, since either may be the first write
      // after the copy was taken.
      if (is_light_first) block.cells.set_light(8, 9);
      block.cells.set(7, {CONTENT_ID_AIR, 5, 6});
      if (!is_light_first) block.cells.set_light(8, 9);

      MapBlock decoded;
      decode_block_nodes(batch.encode(place), decoded, items);
      EXPECT_TRUE(std::ranges::equal(decoded.cells.cells(), before));
      // The block itself must show the new values, so keeping the copy may not hold back or divert
      // its writes.
      EXPECT_EQ(block.cells.at(7), (NodeCell{CONTENT_ID_AIR, 5, 6}));
      EXPECT_EQ(block.cells.at(8).param1, 9);
    }
  }
}

TEST(BlockRecordsTest, KeptNamesGiveThePaletteAFreshTableGivesAlsoAfterAnAliasRenamesAnId) {
  ItemTable items;
  items.base_define_item(NodeTypeDef{.item = {.registered_name = "stone"}});
  const ContentId old_stone = items.content_id_of("old:stone");
  const ContentId long_name = items.content_id_of(std::string(200, 'n'));
  StoredNames names(items);
  BlockNodesBatch batch;
  // The same names and batch serve all calls, while encode_block_nodes starts without kept names,
  // so a name kept too long would make the two records differ.
  const auto expect_same_palette = [&](const MapBlock& block) {
    EXPECT_EQ(batch.encode(batch.add(block, names)), encode_block_nodes(block, items));
  };

  MapBlock block;
  expect_same_palette(block);
  block.cells.set(1, {items.content_id_of("stone")});
  block.cells.set(2, {old_stone});
  block.cells.set(3, {long_name});
  expect_same_palette(block);
  // The second call with nothing changed finds the names already kept and must give the same
  // bytes.
  expect_same_palette(block);

  // The id of "old:stone" now stands for "stone". A name kept from before the alias would be out
  // of date, so the next record must not use it.
  items.base_define_alias("old:stone", "stone");
  expect_same_palette(block);
  const std::string renamed(names.of(old_stone));
  EXPECT_EQ(renamed, names.of(items.content_id_of("stone")));
}

/// The store's worker reads a table while the step goes on adding names.
TEST(BlockRecordsTest, ATableOfNamesOnceSharedNeverChanges) {
  ItemTable items;
  const ContentId stone = items.content_id_of("stone");
  const ContentId dirt = items.content_id_of("dirt");
  StoredNames names(items);
  const std::shared_ptr<const StoredNameTable> shared = names.with(std::span(&stone, 1));
  const std::string stone_name(shared->find(stone));

  // Asking for dirt adds its name after the table was shared. The shared table must not gain it,
  // and gives an empty name for an id it does not hold.
  EXPECT_FALSE(names.of(dirt).empty());
  EXPECT_TRUE(shared->find(dirt).empty());
  EXPECT_EQ(shared->find(stone), stone_name);
  EXPECT_EQ(names.of(stone), stone_name);
}

TEST(BlockRecordsTest, CutAndNewerRecordsAreRefused) {
  ItemTable items;
  MapBlock block;
  block.cells.set(5, {CONTENT_ID_AIR});
  block.timers[5] = {1, 2};
  const std::string nodes = encode_block_nodes(block, items);
  const std::string contents = encode_block_contents(block);

  EXPECT_THROW(decode_block_nodes(nodes.substr(0, nodes.size() - 1), block, items), StorageError);
  // Only the first byte is replaced, so the rest of the record is sound and the refusal must come
  // from that byte.
  EXPECT_THROW(decode_block_nodes('\2' + nodes.substr(1), block, items), StorageError);
  EXPECT_THROW(decode_block_contents(contents.substr(0, contents.size() - 1), block, items), StorageError);
}

}  // namespace
}  // namespace terravox
