#include "support/files.hpp"

#include <gtest/gtest.h>

#include "tests/support/temporary_folder.hpp"

namespace terravox {
namespace {

TEST(FilesTest, OnlyANameThatIsNotThereIsMissing) {
  const TemporaryFolder folder;
  ASSERT_TRUE(write_file_atomically(folder.path() / "file", "text") == std::error_code{});

  EXPECT_FALSE(is_missing(folder.path()));
  EXPECT_FALSE(is_missing(folder.path() / "file"));
  EXPECT_TRUE(is_missing(folder.path() / "nothing"));
  EXPECT_TRUE(is_missing(folder.path() / "nothing" / "inside"));
  // Beneath a plain file the system answers otherwise, so a reader there still sees its own error.
  EXPECT_FALSE(is_missing(folder.path() / "file" / "inside"));
}

}  // namespace
}  // namespace terravox
