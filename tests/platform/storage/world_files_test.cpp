/*
 * Runs the same reads and writes against a folder and against memory, then checks that a failed
 * write leaves the old file whole.
 */
#include "platform/storage/world_files.hpp"

#include <gtest/gtest.h>

#include "tests/support/temporary_folder.hpp"

namespace terravox {
namespace {

TEST(WorldFiles, BehaveAlikeOnDiskAndInMemory) {
  const TemporaryFolder folder;
  for (WorldFiles files : {WorldFiles(folder.path()), WorldFiles(std::nullopt)}) {
    EXPECT_EQ(files.read_world_file("notes").error, std::errc::no_such_file_or_directory);
    EXPECT_FALSE(files.write_world_file("notes", std::string(50'000, 'a')));
    EXPECT_EQ(files.read_world_file("notes").bytes.size(), 50'000U);
    // Shorter than before, so leftover bytes of the long text would show.
    EXPECT_FALSE(files.write_world_file("notes", "short"));
    EXPECT_EQ(files.read_world_file("notes").bytes, "short");
    EXPECT_EQ(files.write_world_file("../outside", "x"), std::errc::invalid_argument);
  }
}

TEST(WorldFiles, AFailedWriteKeepsTheOldFile) {
  const TemporaryFolder folder;
  WorldFiles files(folder.path());
  ASSERT_FALSE(files.write_world_file("notes", "old"));
  // A write goes to notes.tmp first, and /dev/full fails any write with "no space", so the failure
  // comes before "notes" is replaced.
  std::filesystem::create_symlink("/dev/full", folder.path() / "notes.tmp");

  EXPECT_EQ(files.write_world_file("notes", "new"), std::errc::no_space_on_device);
  EXPECT_EQ(files.read_world_file("notes").bytes, "old");
}

}  // namespace
}  // namespace terravox
