/*
 * Checks that a snapshot of a block is a private copy, which reaches the world only through an
 * explicit store. The fixture puts nodes into a test world, copies the block around a position,
 * edits the copy and compares the two sides. The first two tests turn on the order of these calls:
 * what is put before snapshot_at belongs to the copy, and what is put after it must neither show
 * in the copy nor be lost by store.
 */
#include "platform/map/blocks/block_snapshot.hpp"

#include <gtest/gtest.h>

#include "builtin/game/items/item_registry.hpp"
#include "support/errors.hpp"
#include "tests/support/fixture_mod.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

class BlockSnapshotTest : public testing::Test {
 protected:
  BlockSnapshot snapshot_at(NodePos pos) { return BlockSnapshot(world.game().platform, BlockPos::of(pos)); }
  ContentId id_of(std::string_view name) { return world.game().items.table().content_id_of(name); }
  std::string_view name_in(const BlockSnapshot& snapshot, NodePos pos) {
    return world.game().items.table().node_name_of_content_id(snapshot.cell_at(pos).content);
  }

  TestWorld world{{.mods = load_fixture_mod}};
};

TEST_F(BlockSnapshotTest, ReadsTheBlockAsCopiedWithItsOwnChanges) {
  world.put({1, 0, 0}, "fixture:dirt", 3);
  BlockSnapshot snapshot = snapshot_at({});
  // Put after the copy was made, so the snapshot must go on reading dirt with param2 3.
  world.put({1, 0, 0}, "fixture:glass");
  snapshot.set_content({2, 0, 0}, id_of("fixture:chest"));

  EXPECT_EQ(name_in(snapshot, {1, 0, 0}), "fixture:dirt");
  EXPECT_EQ(snapshot.cell_at({1, 0, 0}).param2, 3);
  EXPECT_EQ(name_in(snapshot, {2, 0, 0}), "fixture:chest");
  EXPECT_EQ(world.name_at({2, 0, 0}), "air");
  EXPECT_TRUE(snapshot.is_changed());
}

TEST_F(BlockSnapshotTest, StoresOnlyWhatWasChangedAndRunsNoHandlers) {
  world.put({1, 0, 0}, "fixture:dirt", 3);
  world.map().node_metadata_at({1, 0, 0}).meta_put_text("note", "kept");
  BlockSnapshot snapshot = snapshot_at({});
  snapshot.set_content({1, 0, 0}, id_of("fixture:chest"));
  snapshot.set_content({8, 0, 8}, id_of("fixture:water_source"));
  // Set back to what was copied, so that the node that was put since stays.
  snapshot.set_content({2, 0, 0}, id_of("fixture:glass"));
  snapshot.set_content({2, 0, 0}, id_of("air"));
  // In the snapshot this cell is air again, as it was copied. A store that wrote it anyway would
  // replace the glass with air.
  world.put({2, 0, 0}, "fixture:glass");

  snapshot.store();
  world.run_for(1s);

  EXPECT_EQ(world.name_at({1, 0, 0}), "fixture:chest");
  EXPECT_EQ(world.map().read_node({1, 0, 0}).param2, 3);
  EXPECT_EQ(world.meta({1, 0, 0}, "note"), "kept");
  // The stored chest must have no form set by a handler, yet the stored water must still start to
  // flow, from {8, 0, 8} to {9, 0, 8}.
  EXPECT_EQ(world.meta({1, 0, 0}, node_form), "");
  EXPECT_EQ(world.name_at({2, 0, 0}), "fixture:glass");
  EXPECT_EQ(world.name_at({9, 0, 8}), "fixture:water_flowing");
  EXPECT_FALSE(snapshot.is_changed());
}

TEST_F(BlockSnapshotTest, StoresNothingBeyondTheWorldAndRefusesUnknownContent) {
  const NodePos outside{40000, 0, 0};
  BlockSnapshot beyond = snapshot_at(outside);
  EXPECT_EQ(beyond.cell_at(outside).content, CONTENT_ID_UNLOADED);
  beyond.set_content(outside, id_of("fixture:dirt"));
  beyond.store();
  EXPECT_EQ(world.name_at(outside), "ignore");

  BlockSnapshot snapshot = snapshot_at({});
  // An unknown id is accepted here without an error; it is the store that refuses it.
  snapshot.set_content({}, ContentId(60000));
  EXPECT_THROW(snapshot.store(), ModError);
}

}  // namespace
}  // namespace terravox
