/*
 * Checks the buffer that reads the ids of whole blocks at once and writes them back in bulk. The
 * helper set changes one node of a buffer, and nothing of that shows in the world until
 * mapbuf_store. The tests then call mapbuf_refresh and let the world run, to see that liquids flow
 * on.
 */
#include "platform/map/blocks/bulk_map_buffer.hpp"

#include <gmock/gmock.h>

#include "builtin/game/items/item_registry.hpp"
#include "support/errors.hpp"
#include "tests/support/fixture_mod.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

class BulkMapBufferTest : public testing::Test {
 protected:
  BulkMapBuffer open_at(NodePos pos) { return open_bulk_map_buffer(world.game().platform, {pos, pos}); }

  void set(BulkMapBuffer& buffer, NodePos pos, std::string_view name) {
    // The ids are changed as a list of their own and handed back whole. The index must come from
    // the bounds of the buffer, which are wider than the single position it was opened with.
    std::vector<ContentId> ids = buffer.mapbuf_content_ids();
    ids[RegionIndexer(buffer.mapbuf_bounds()).index(pos)] = world.game().items.table().content_id_of(name);
    buffer.mapbuf_set_content_ids(ids);
  }

  TestWorld world{{.mods = load_fixture_mod}};
};

TEST_F(BulkMapBufferTest, LoadsWholeBlocksAsFarAsTheWorldGoes) {
  const NodePos far{1000, -1, -1000};
  EXPECT_EQ(open_at(far).mapbuf_bounds(), BlockPos::of(far).area());
  EXPECT_EQ(world.name_at(far), "fixture:stone");

  const NodePos outside{40000, 0, 0};
  BulkMapBuffer buffer = open_at(outside);
  EXPECT_THAT(buffer.mapbuf_content_ids(), testing::Each(CONTENT_ID_UNLOADED));
  set(buffer, outside, "fixture:dirt");
  buffer.mapbuf_store();
  EXPECT_EQ(world.name_at(outside), "ignore");
  // A list of one id does not cover the block, so it is refused.
  EXPECT_THROW(buffer.mapbuf_set_content_ids({CONTENT_ID_AIR}), ModError);
}

TEST_F(BulkMapBufferTest, StoresOnlyWhatWasChangedAndRunsNoHandlers) {
  world.put({1, 0, 0}, "fixture:dirt", 3);
  world.map().node_metadata_at({1, 0, 0}).meta_put_text("note", "kept");
  BulkMapBuffer buffer = open_at({});
  set(buffer, {1, 0, 0}, "fixture:chest");
  set(buffer, {8, 0, 8}, "fixture:water_source");
  // Put after the buffer was read. The buffer still has its old id for this node, and the store
  // must not write that over the glass.
  world.put({2, 0, 0}, "fixture:glass");
  EXPECT_EQ(world.name_at({1, 0, 0}), "fixture:dirt");

  buffer.mapbuf_store();
  buffer.mapbuf_refresh();
  world.run_for(1s);

  EXPECT_EQ(world.name_at({1, 0, 0}), "fixture:chest");
  EXPECT_EQ(world.map().read_node({1, 0, 0}).param2, 3);
  EXPECT_EQ(world.meta({1, 0, 0}, "note"), "kept");
  EXPECT_EQ(world.meta({1, 0, 0}, node_form), "");
  EXPECT_EQ(world.name_at({2, 0, 0}), "fixture:glass");
  EXPECT_EQ(world.name_at({9, 0, 8}), "fixture:water_flowing");
}

}  // namespace
}  // namespace terravox
