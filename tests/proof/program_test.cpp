#include <csignal>
#include <fstream>
#include <iostream>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/files.hpp"
#include "support/name_map.hpp"
#include "support/random.hpp"
#include "support/text/numbers.hpp"
#include "support/text/text.hpp"
#include "tests/proof/busy_world.hpp"
#include "tests/proof/run_length.hpp"
#include "tests/support/temporary_folder.hpp"

namespace terravox {
namespace {

using namespace std::chrono_literals;
using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

/// A script that is a file already.
struct ScriptFile {
  std::filesystem::path path;
};

/// The real program, playing a script on a flat world.
class Program {
 public:
  Program(const std::filesystem::path& world, const std::string& script) {
    const std::string script_path = files_.path() / "script";
    std::ofstream(script_path) << script;
    start(world, script_path);
  }

  Program(const std::filesystem::path& world, const ScriptFile& script) { start(world, script.path); }

  void send(int signal_number) const { kill(process_, signal_number); }

  /// The exit code, or -1 when a signal ended it.
  int finish() const {
    int status = 0;
    waitpid(process_, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  /// As `finish`, but a program still running after the time is killed, and gives -2.
  int finish_within(std::chrono::milliseconds time) const {
    const auto deadline = std::chrono::steady_clock::now() + time;
    int status = 0;
    while (waitpid(process_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        send(SIGKILL);
        finish();
        return -2;
      }
      std::this_thread::sleep_for(10ms);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  /// The memory that the process holds, in kB.
  int resident_kilobytes() const {
    const std::string status = read_file(fmt::format("/proc/{}/status", process_)).bytes;
    const std::size_t found = status.find("VmRSS:");
    return found == std::string::npos ? 0 : parse_integer(trim_text(status.substr(found + 6, 20))).value_or(0);
  }

  std::string output() const { return read_file(output_path()).bytes; }

  void await_output(std::string_view text) const {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!text_contains(output(), text) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(2ms);
    }
  }

 private:
  void start(const std::filesystem::path& world, const std::string& script_path) {
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, output_path().c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    const char* arguments[] = {TERRAVOX_PROGRAM,    "--world",  world.c_str(),       "--set", "mg_name=flat", "--set",
                               "item_entity_ttl=0", "--script", script_path.c_str(), nullptr};
    EXPECT_EQ(posix_spawn(&process_, TERRAVOX_PROGRAM, &streams, nullptr, const_cast<char**>(arguments), environ), 0);
    posix_spawn_file_actions_destroy(&streams);
  }

  std::filesystem::path output_path() const { return files_.path() / "output"; }

  TemporaryFolder files_;
  pid_t process_ = 0;
};

class ProgramTest : public testing::Test {
 protected:
  std::string play(const std::string& script) {
    const Program program(world.path(), script);
    EXPECT_EQ(program.finish(), 0) << program.output();
    return program.output();
  }

  TemporaryFolder world;
};

/// A logged error or warning, or a sanitizer's report.
auto HasTrouble() {
  return AnyOf(HasSubstr("ERROR"), HasSubstr("WARNING"), HasSubstr("runtime error"));
}

/// Every counted item is there exactly once, but coal, which only burns away since `coal_before`.
testing::AssertionResult holds_every_item(const std::string& listing, int coal_before) {
  const BusyTotals totals = BusyWorld::totals_of(listing);
  BusyTotals kept = BusyWorld::first_totals();
  kept.coal = totals.coal;
  if (totals != kept || totals.coal > coal_before) {
    return testing::AssertionFailure() << testing::PrintToString(totals) << " instead of "
                                       << testing::PrintToString(kept) << " with at most " << coal_before << " coal:\n"
                                       << listing;
  }
  return testing::AssertionSuccess();
}

/// Mostly at a moment of play, which lasts a bounded stretch of the game rather than of the clock, so that the stores
/// last for many rounds; now and then while the world opens, while it shuts down after a stop, or while it shuts down
/// before its first checkpoint, when only the files of the last run's shutdown go with the map. False when the stopped
/// program had ended by itself before the kill.
bool kill_at_random_moment(const Program& program, SeededRandom& random) {
  const int kind = random.random_int_between(0, 9);
  if (kind == 0) {
    std::this_thread::sleep_for(std::chrono::microseconds(random.random_int_between(0, 150'000)));
  } else {
    program.await_output(BusyWorld::mark(kind == 2 ? 1 : random.random_int_between(4, 20)));
    std::this_thread::sleep_for(std::chrono::microseconds(random.random_int_between(0, 10'000)));
  }
  if (kind == 1 || kind == 2) {
    program.send(SIGTERM);
    std::this_thread::sleep_for(std::chrono::microseconds(random.random_int_between(0, 30'000)));
  }
  program.send(SIGKILL);
  return program.finish() == -1;
}

TEST_F(ProgramTest, AWorldKilledWhileBusyOpensWithEveryItemExactlyOnce) {
  // Nights come round, and monsters would end the player's part early.
  std::ofstream(world.path() / "settings.conf") << "mobs_spawn = false\n";
  play(BusyWorld::setup_script());
  int coal = BusyWorld::first_totals().coal;
  ASSERT_TRUE(holds_every_item(play(BusyWorld::listing_script()), coal));

  SeededRandom random(1);
  NameSet states;
  int kills = 0;
  const int rounds = number_from_environment("TERRAVOX_KILLS", 5);
  for (int round = 0; round < rounds; ++round) {
    const Program program(world.path(), BusyWorld::busy_script(random));
    kills += kill_at_random_moment(program, random);
    EXPECT_THAT(program.output(), Not(HasTrouble())) << "in round " << round;

    const std::string listing = play(BusyWorld::listing_script());
    ASSERT_TRUE(holds_every_item(listing, coal)) << "in round " << round;
    EXPECT_THAT(listing, Not(HasTrouble())) << "in round " << round;
    coal = BusyWorld::totals_of(listing).coal;
    states.insert(listing);
  }
  std::cout << kills << " kills in " << rounds << " rounds left the world in " << states.size()
            << " different states, with " << coal << " of " << BusyWorld::first_totals().coal << " coal left\n";
}

TEST_F(ProgramTest, KeepsASecondProcessOutAndSavesOnASignal) {
  for (const int signal_number : {SIGINT, SIGTERM}) {
    const Program first(world.path(), fmt::format("put 1,0,0 default:dirt {}\nsay ready\nwait 9999999", signal_number));
    first.await_output("ready");

    const Program second(world.path(), "put 1,0,0 default:stone");
    EXPECT_EQ(second.finish(), 1);
    EXPECT_THAT(second.output(), HasSubstr("error: "));

    first.send(signal_number);
    EXPECT_EQ(first.finish(), 0);
    EXPECT_THAT(play("node 1,0,0"), HasSubstr(fmt::format("default:dirt param2={}", signal_number)));
  }
}

TEST_F(ProgramTest, ALineWithoutEndHoldsNoMoreThanALineAndASignalStopsIt) {
  const Program endless(world.path(), ScriptFile{"/dev/zero"});
  endless.await_output("joins the game");
  std::this_thread::sleep_for(1s);
  // Kept lines would have grown by tens of megabytes a second.
  EXPECT_LT(endless.resident_kilobytes(), 200'000);
  endless.send(SIGINT);
  EXPECT_EQ(endless.finish_within(20s), 0);
}

TEST_F(ProgramTest, AnInputThatCannotBeReadFailsTheRun) {
  const Program unreadable(world.path(), ScriptFile{"/proc/self/mem"});
  EXPECT_EQ(unreadable.finish_within(60s), 1);
  EXPECT_THAT(unreadable.output(), HasSubstr("error: line 1: cannot read the input"));
}

}  // namespace
}  // namespace terravox
