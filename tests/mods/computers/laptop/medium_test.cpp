/*
 * Exercises a computer's removable-medium slot from both sides: punching the block with an item in
 * hand, and moving items through the open form. The tests compare two views of the same item, the
 * slot in the node's inventory and the disk object held by the running system. These can differ
 * until the devices are written out, so write_back() comes before a slot check wherever the system
 * might restore or wipe the item.
 */
#include "tests/mods/computers/laptop/computer_test.hpp"

namespace terravox {
namespace {

class MediumTest : public ComputerTest {
 protected:
  RemovableDisk& medium() { return os(reader)->bdev().get_removable_disk(); }
  /// Writes the devices, as the cache does when the object leaves it.
  void write_back() { laptop.kernova_cache.sync_and_free_at(reader); }

  const NodePos reader = ann.place("computer_fixture:reader_off", {1, 0, 0});
};

TEST_F(MediumTest, PunchingWithAMediumSwapsItWithTheOneInTheSlotAndLeavesTheComputerAsItWas) {
  ann.hold("fixture:dirt 2");
  ann.punch(reader);
  EXPECT_EQ(world.name_at(reader), "computer_fixture:reader_off");
  EXPECT_EQ(world.slot(reader, medium_list), "fixture:dirt 2");
  EXPECT_EQ(ann.wielded(), "");

  ann.hold("fixture:dirt");
  ann.punch(reader);
  EXPECT_EQ(world.slot(reader, medium_list), "fixture:dirt");
  EXPECT_EQ(ann.wielded(), "fixture:dirt 2");
}

TEST_F(MediumTest, AMediumMovedThroughTheInventoryIsNeitherBroughtBackNorErased) {
  ann.hold("fixture:dirt");
  ann.punch(reader);
  ann.hold("");
  punch_to(reader, "computer_fixture:reader_on");
  ann.right_click(reader);
  ann.press("os_clock");
  ASSERT_TRUE(medium().holds_medium());

  ann.take(reader, medium_list);
  EXPECT_EQ(ann.count("fixture:dirt"), 1);
  // The system loaded the dirt while it was still in the slot, so a stale copy written here would
  // duplicate the item Ann just took.
  write_back();
  EXPECT_EQ(world.slot(reader, medium_list), "");

  ann.press("os_clock");
  ASSERT_FALSE(medium().holds_medium());
  // Cobble is refused as a medium and the slot stays empty, whereas the dirt put in next must
  // survive a write.
  ann.put("fixture:cobble", reader, medium_list);
  EXPECT_EQ(world.slot(reader, medium_list), "");
  ann.put("fixture:dirt", reader, medium_list);
  write_back();
  EXPECT_EQ(world.slot(reader, medium_list), "fixture:dirt");
}

TEST_F(MediumTest, AComputerStartedFromAMediumKeepsItAsItsSystemDeviceUntilTheNextStart) {
  ItemPile boot = world.pile("fixture:dirt");
  boot.metadata().meta_put_text("os_format", "boot");
  // The list needs its size before slot 0 can hold the boot medium, and both must happen before
  // the computer is switched on.
  world.map().node_metadata_at(reader).meta_node_inventory().inv_set_list_size(medium_list, 1);
  world.map().node_metadata_at(reader).meta_node_inventory().inv_set_slot(medium_list, 0, boot);
  punch_to(reader, "computer_fixture:reader_on");
  EXPECT_EQ(os(reader)->sysram().booted_from, BootDisk::removable);
  ASSERT_NE(os(reader)->sysdata(), nullptr);

  ann.right_click(reader);
  ann.take(reader, medium_list);
  write_back();
  EXPECT_EQ(os(reader)->sysram().booted_from, BootDisk::removable);
  // The system data went with the medium, yet the theme still resolves, to "Freedom".
  EXPECT_EQ(os(reader)->sysdata(), nullptr);
  EXPECT_EQ(os(reader)->theme().name(), "Freedom");

  // Two punches take the computer off and on again; with the slot now empty, it starts from the
  // hard disk.
  ann.punch(reader);
  ann.punch(reader);
  EXPECT_EQ(os(reader)->sysram().booted_from, BootDisk::hdd);
}

}  // namespace
}  // namespace terravox
