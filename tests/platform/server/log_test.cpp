/*
 * Checks that hostile text stays on a single log line and that info entries are left out of the
 * file.
 */
#include "platform/server/log.hpp"

#include <gmock/gmock.h>

#include "support/files.hpp"
#include "tests/support/temporary_folder.hpp"

namespace terravox {
namespace {

TEST(Log, KeepsAnEntryOnOneHarmlessLineAndLeavesOutInfo) {
  const TemporaryFolder folder;
  Log log(make_file_log_sink(folder.path() / "log"));
  // Passed as an argument, so its {} stays literal; U+009B is escaped as its two UTF-8 bytes.
  log.action("{}", "é{}\n\x1b[2J\u009b");
  log.info("chatter");

  EXPECT_THAT(read_file(folder.path() / "log").bytes, testing::EndsWith(" ACTION: é{}\\x0a\\x1b[2J\\xc2\\x9b\n"));
}

}  // namespace
}  // namespace terravox
