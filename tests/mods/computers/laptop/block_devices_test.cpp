/*
 * Opens a computer's disks over node metadata, an item pile and a shared cloud store, changes app
 * stores and reads the raw text back. Changes stay in a handler's memory until they are written
 * out, so the tests often write with one handler and read with a second at the same position. The
 * capabilities given to a handler decide which disks it offers, and a store on a disk it lacks
 * comes back as null.
 */
#include "mods/computers/laptop/disks/block_devices.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "builtin/game/operations.hpp"
#include "support/records/value_text.hpp"
#include "tests/support/fixture_mod.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct Notes {
  std::string text;
  std::vector<int> marks;

  // Maps saved names to members. A member left empty is not written: with marks set to 3 and 1
  // alone the text is {marks={3,1}}.
  static void saved_fields(auto field) {
    field("text", &Notes::text);
    field("marks", &Notes::marks);
  }
};

class BlockDevicesTest : public ::testing::Test {
 protected:
  // Builds a new handler on every call, over the same node and cloud, so it knows nothing but what
  // was written before.
  BlockDevices devices(std::vector<std::string> capabilities = {"hdd", "usb", "net"}) {
    return BlockDevices(world.game(), computer, std::move(capabilities), cloud);
  }
  NodeMetadata meta() { return world.map().node_metadata_at(computer); }

  TestWorld world{{.mods = load_fixture_mod}};
  const NodePos computer{0, 0, 0};
  ModStore cloud;
};

TEST_F(BlockDevicesTest, StoresReachTheirDevicesAtSyncAndUnknownStoresAreKept) {
  world.put(computer, "fixture:dirt");
  meta().meta_put_text(hard_disk_key, R"(return {other={[0]="zero",[5]=true},notes={text="old"}})");

  BlockDevices first = devices();
  first.get_app_storage<Notes>(DiskType::ram, "notes")->marks = {3, 1};
  EXPECT_EQ(first.get_app_storage<Notes>(DiskType::hdd, "notes")->text, "old");
  // Asking for a store is enough to create it: this one shows up as {} in the hard disk's text.
  first.get_app_storage<Notes>(DiskType::hdd, "empty");
  first.sync();

  EXPECT_EQ(world.meta(computer, ram_disk_key), R"(return {notes={marks={3,1}}})");
  // The store called other was not asked for, yet it is written back with its number keys.
  EXPECT_EQ(world.meta(computer, hard_disk_key), R"(return {empty={},notes={text="old"},other={[0]="zero",[5]=true}})");
  EXPECT_FALSE(meta().visible_fields().meta_has(ram_disk_key));
  EXPECT_FALSE(meta().visible_fields().meta_has(hard_disk_key));

  BlockDevices again = devices({"usb"});
  EXPECT_EQ(again.get_app_storage<Notes>(DiskType::ram, "notes")->marks, (std::vector<int>{3, 1}));
  // Without the hdd capability the image in the metadata is out of reach, and system storage has
  // no disk to stand on.
  EXPECT_EQ(again.get_hard_disk(), nullptr);
  EXPECT_EQ(again.get_app_storage<Notes>(DiskType::hdd, "notes"), nullptr);
  EXPECT_EQ(again.get_app_storage<Notes>(DiskType::system, "notes"), nullptr);
}

TEST_F(BlockDevicesTest, UnreadableImagesAreEmptyAndTheBootDeviceIsChosenOnce) {
  world.put(computer, "fixture:dirt");
  meta().meta_put_text(ram_disk_key, "os.exit()");
  BlockDevices handler = devices();
  EXPECT_FALSE(handler.get_ram_disk().has_stores());

  handler.get_app_storage<Notes>(DiskType::system, "notes")->text = "kept";
  // The first request for system storage picks the boot disk and notes it in a store on the RAM
  // disk; here system then means the hard disk.
  EXPECT_EQ(handler.get_ram_disk().store<OsRuntime>(os_store).booted_from, BootDisk::hdd);
  EXPECT_EQ(handler.get_app_storage<Notes>(DiskType::hdd, "notes")->text, "kept");

  // Freeing the RAM disk writes both images at once, with no call to sync.
  handler.free_ram_disk();
  EXPECT_EQ(world.meta(computer, ram_disk_key), "return {}");
  EXPECT_THAT(world.meta(computer, hard_disk_key), HasSubstr("kept"));
}

TEST_F(BlockDevicesTest, CloudStoresAreSharedOnlyByNetworkedMachinesAndWrittenOnTheirOwn) {
  world.put(computer, "fixture:dirt");
  BlockDevices offline = devices({"hdd"});
  EXPECT_EQ(offline.get_app_storage<Notes>(DiskType::cloud, "notes"), nullptr);
  // Asked again, since the first refusal must not leave a store behind that a second request or
  // sync_cloud would find.
  EXPECT_EQ(offline.get_app_storage<Notes>(DiskType::cloud, "notes"), nullptr);
  offline.sync_cloud();
  EXPECT_TRUE(cloud.empty());

  BlockDevices online = devices();
  online.get_app_storage<Notes>(DiskType::cloud, "notes")->text = "shared";
  online.sync_cloud();
  EXPECT_EQ(cloud.meta_read_text("notes"), R"(return {text="shared"})");
  EXPECT_EQ(devices().get_app_storage<Notes>(DiskType::cloud, "notes")->text, "shared");
}

TEST_F(BlockDevicesTest, AMediumIsReadFromTheSlotAndWrittenBackIntoIt) {
  EXPECT_EQ(devices().is_hw_capability("laptop_removable_usb"), "usb");
  EXPECT_EQ(devices().is_hw_capability("usb"), "usb");
  // A mere beginning of a capability's name does not match.
  EXPECT_EQ(devices().is_hw_capability("us"), std::nullopt);

  world.put(computer, "fixture:dirt");
  BlockDevices handler = devices({"hdd", "crumbly"});
  ItemPile stick = world.pile("fixture:dirt");
  EXPECT_TRUE(handler.takes_as_medium(stick));
  stick.metadata().meta_put_text("os_format", "data");
  stick.metadata().meta_put_text("os_storage", R"(return {notes={text="on the stick"}})");

  RemovableDisk& medium = handler.get_removable_disk();
  // Until reload reads the pile, its metadata has no effect and removable storage is null.
  EXPECT_EQ(handler.get_app_storage<Notes>(DiskType::removable, "notes"), nullptr);
  medium.reload(stick);
  EXPECT_EQ(medium.label(), "Dirt");
  EXPECT_EQ(handler.get_app_storage<Notes>(DiskType::removable, "notes")->text, "on the stick");
  handler.sync();
  const ItemPile slot = meta().meta_node_inventory().inv_slot(medium_list, 0);
  EXPECT_EQ(slot.metadata().meta_read_text("os_storage"), R"(return {notes={text="on the stick"}})");
  EXPECT_FALSE(slot.metadata().meta_has("description"));

  // A drop that gives an empty result counts as failed, so the medium stays.
  world.game().operations.drop_item_stack = [](ItemPile&, PlayerHandle, Vec3) { return PileResult(); };
  EXPECT_FALSE(medium.eject());
  EXPECT_TRUE(medium.holds_medium());
  world.game().operations.drop_item_stack = [](ItemPile& pile, PlayerHandle, Vec3) {
    // This drop empties the pile, so eject succeeds and the slot is empty after the next sync.
    pile.pile_clear();
    return PileResult(pile);
  };
  EXPECT_TRUE(medium.eject());
  handler.sync();
  EXPECT_EQ(world.slot(computer, medium_list), "");
  EXPECT_FALSE(devices().get_removable_disk().holds_medium());
}

TEST_F(BlockDevicesTest, AStoreTakenAsATreeAndAsAStructSeesTheChangesOfTheOther) {
  world.put(computer, "fixture:dirt");
  BlockDevices first = devices();
  first.get_app_storage<Notes>(DiskType::hdd, "notes")->text = "typed";
  Value& tree = *first.get_store_tree(DiskType::hdd, "notes");
  EXPECT_EQ(tree["text"].text(), "typed");
  tree.set("text", "browsed");
  tree.set("marks", Value::list({Value(7)}));
  // The struct is asked for again after the tree was changed and carries both edits.
  const Notes& notes = *first.get_app_storage<Notes>(DiskType::hdd, "notes");
  EXPECT_EQ(notes.text, "browsed");
  EXPECT_EQ(notes.marks, (std::vector<int>{7}));

  EXPECT_EQ(devices({"usb"}).get_store_tree(DiskType::hdd, "notes"), nullptr);
  // A cloud store that was never saved is created for the tree view as well.
  EXPECT_NE(devices().get_store_tree(DiskType::cloud, "shared"), nullptr);
}

}  // namespace
}  // namespace terravox
