#include <fstream>
#include <iostream>
#include <sstream>

#include <gmock/gmock.h>

#include "builtin/game_host.hpp"
#include "console/console.hpp"
#include "console/verbs/verbs.hpp"
#include "mods/load_order.hpp"
#include "support/files.hpp"
#include "tests/proof/random_player.hpp"
#include "tests/proof/run_length.hpp"
#include "tests/support/data_folder.hpp"
#include "tests/support/temporary_folder.hpp"

namespace terravox {
namespace {

/// Each seed plays under a different mix of the settings that change the rules.
NameMap<std::string> settings_for(int seed) {
  const auto flag = [seed](int bit) { return (seed >> bit & 1) != 0 ? "true" : "false"; };
  return {
      {"mg_name", "flat"},
      {"name", "root"},
      {"default_privs", "interact,shout,give,teleport,privs"},
      {"enable_client_bundles", flag(0)},
      {"creative_mode", flag(1)},
      {"enable_hunger", flag(2)},
      {"enable_rollback_recording", flag(2)},
  };
}

std::string replay_command(int seed, const NameMap<std::string>& settings) {
  std::string command = fmt::format("./run --world NEW_FOLDER --multiplayer --seed {} --script THIS_FILE", seed);
  for (const auto& [key, value] : settings) command += fmt::format(" --set {}={}", key, value);
  return command;
}

/// Writes each line to the script before playing it, so that even a crash leaves the whole run behind.
/// Gives the errors that the game logged.
std::string play_randomly(int seed, const NameMap<std::string>& settings, int line_count, std::ostream& script) {
  std::string errors;
  const LogSink keep_errors = [&](LogLevel level, std::string_view line) {
    if (level == LogLevel::error) errors.append(line).append("\n");
  };
  GameHost host({.data_folder = game_data_folder(),
                 .seed = seed,
                 .multiplayer = true,
                 .settings = settings,
                 .log_sink = keep_errors},
                load_all_mods);
  std::ostream unread(nullptr);
  Stage stage(host.game(), Screen(unread, false), false);
  RandomPlayer player(stage, seed);

  script << "# " << replay_command(seed, settings) << '\n';
  for (int played = 0; played < line_count && errors.empty(); ++played) {
    const std::string line = player.next_line();
    script << line << std::endl;
    host.server().run_guarded([&] {
      errors += run_line(stage, line).value_or("");
      stage.flush();
    });
  }
  host.server().shut_down();
  return errors;
}

TEST(RandomPlayTest, SeveralHostilePlayersBreakNothing) {
  const int first_seed = number_from_environment("TERRAVOX_FIRST_SEED", 4);
  const int run_count = number_from_environment("TERRAVOX_RUNS", 4);
  const int line_count = number_from_environment("TERRAVOX_LINES", 2000);

  for (int seed = first_seed; seed < first_seed + run_count; ++seed) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.path() / "script.txt";
    std::cout << "After a crash, " << path << " replays seed " << seed << std::endl;

    std::ofstream script(path);
    const std::string errors = play_randomly(seed, settings_for(seed), line_count, script);
    ASSERT_EQ(errors, "") << read_file(path).bytes;
  }
}

/// Plays the script in a new world in the folder, and gives all that it printed and logged but the lines of
/// information. The world's path is the same each time, since the output may name it.
std::string play_script(const std::string& script, int seed, const NameMap<std::string>& settings,
                        const std::filesystem::path& folder) {
  std::filesystem::remove_all(folder / "world");
  std::istringstream input(script);
  std::ostringstream output;
  const ConsoleOptions options{
      .world_folder = folder / "world",
      .data_folder = game_data_folder(),
      .seed = seed,
      .multiplayer = true,
      .settings = settings,
      .log_sink = [&](LogLevel level,
                      std::string_view line) { output << (level == LogLevel::info ? "" : line) << '\n'; },
  };
  EXPECT_EQ(run_console(options, load_all_mods, {input, output, output}), 0);
  return output.str();
}

TEST(RandomPlayTest, TheSameSeedAndScriptGiveTheSameOutput) {
  constexpr int seed = 5;
  NameMap<std::string> settings = settings_for(seed);
  settings.erase("mg_name");
  std::ostringstream script;
  ASSERT_EQ(play_randomly(seed, settings, 600, script), "");

  const TemporaryFolder folder;
  const std::string first = play_script(script.str(), seed, settings, folder.path());
  EXPECT_THAT(first, testing::HasSubstr("added to inventory"));
  EXPECT_EQ(first, play_script(script.str(), seed, settings, folder.path()));
}

/// The random lines seldom keep at a machine or a creature long enough for it to do much.
TEST(RandomPlayTest, MachinesAndCreaturesDoTheSameForTheSameSeed) {
  constexpr int seed = 5;
  const std::string script = read_file(TERRAVOX_MACHINE_SCRIPT).bytes;

  const TemporaryFolder folder;
  const std::string first = play_script(script, seed, settings_for(seed), folder.path());
  for (const std::string_view sign : {"bluestone_lamp:lightstone_on", "seated on #2 carts:cart", " |  | 12",
                                      "opened the form mobs_horse", "tag \"Bess\"", "opened the form mobs_npc:trade"}) {
    EXPECT_THAT(first, testing::HasSubstr(sign));
  }
  EXPECT_THAT(first, testing::Not(testing::HasSubstr("refused")));
  EXPECT_EQ(first, play_script(script, seed, settings_for(seed), folder.path()));
}

}  // namespace
}  // namespace terravox
