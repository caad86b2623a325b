#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/game_host.hpp"
#include "platform/map/map.hpp"
#include "tests/support/temporary_folder.hpp"
#include "tests/support/test_player.hpp"

namespace terravox {

using namespace std::chrono_literals;

struct WorldOptions {
  /// Without any, the game is the core layer alone.
  ModList mods;
  /// Over the fixture's own: "mg_name" is "flat", and "time_speed" is 0.
  NameMap<std::string> settings;
  bool multiplayer = false;
  /// In a temporary folder, so that the world can be restarted.
  bool on_disk = false;
  std::uint64_t seed = 1;
  NameMap<std::string> environment;
  /// The game's own unless given.
  std::optional<std::filesystem::path> data_folder;
};

/// A real game, at noon, on a flat world: "mapgen_stone" up to y = -1 and air above.
/// The blocks around the origin are loaded at once, and become active when a player joins.
class TestWorld {
 public:
  explicit TestWorld(WorldOptions options = {});
  ~TestWorld();

  Game& game() { return host_->game(); }
  Map& map() { return game().map; }

  template <typename Mod>
  Mod& mod() {
    return *host_->mods().find<Mod>();
  }
  /// Null when no mod of that class is loaded.
  template <typename Mod>
  Mod* find_mod() {
    return host_->mods().find<Mod>();
  }

  /// Fails the test when the join is refused. The same name gives the same player, also after a restart.
  TestPlayer& join(std::string_view name, std::string_view password = {});
  /// That player without joining.
  TestPlayer& player(std::string_view name);

  void step(int count = 1);
  void run_for(std::chrono::duration<double> time);
  /// Steps until the condition holds; false when it did not within the time.
  bool run_until(FunctionRef<bool()> condition, std::chrono::duration<double> limit);

  /// Shuts down in order and opens the world again, with nobody online. `change` may alter the options between.
  void restart(const std::function<void(WorldOptions&)>& change = {});
  /// The same without the shutdown, as after a crash.
  void crash_and_restart();
  const std::filesystem::path& folder() const { return folder_->path(); }

  /// `write_node`, with the block loaded first.
  void put(NodePos pos, std::string_view name, int param2 = 0);
  void fill(const NodeArea& area, std::string_view name);
  const std::string& name_at(NodePos pos);
  std::string meta(NodePos pos, std::string_view key);
  /// A slot of a node's list as an item string; slots count from 0.
  std::string slot(NodePos pos, std::string_view list, int index = 0);
  ItemPile pile(std::string_view item_string);

  std::vector<ObjectHandle> entities(std::string_view type_name);
  /// The item strings of all dropped items, sorted.
  std::vector<std::string> dropped_items();

  struct LogLine {
    LogLevel level;
    std::string text;
  };
  const std::vector<LogLine>& log() const { return log_; }
  /// Whether any line of the log holds this text.
  bool logged(std::string_view part) const;

 private:
  void open();
  void close();

  WorldOptions options_;
  std::optional<TemporaryFolder> folder_;
  std::vector<LogLine> log_;
  std::unique_ptr<GameHost> host_;
  std::deque<TestPlayer> players_;
};

}  // namespace terravox
