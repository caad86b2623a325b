#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.hpp"
#include "platform/server/clock.hpp"
#include "platform/server/environment.hpp"
#include "platform/server/log.hpp"
#include "platform/server/ticks.hpp"
#include "support/function_ref.hpp"
#include "support/name_map.hpp"
#include "support/text/numbers.hpp"

namespace terravox {

/// Everything that a run takes from outside.
struct ServerConfig {
  /// Opened or created. Without one the world lives in memory.
  std::optional<std::filesystem::path> world_folder;
  /// Holds a folder for each mod that has data.
  std::filesystem::path data_folder;
  /// Fixes a new world's map, and this run's random numbers; else the wall clock seeds them.
  std::optional<std::uint64_t> seed;
  bool multiplayer = false;
  /// They last one run, except the generator's, which a new world stores.
  NameMap<std::string> settings;
  TimeSource time_source = TimeSource::simulated;
  Environment environment;
  LogSink log_sink;
};

/// Owns the platform's services and runs them: steps, checkpoints and the orderly end.
class Server {
 public:
  /// Opens the world, or throws `StorageError`. It only keeps `hooks` and `game`, which need not be built yet.
  Server(ServerConfig config, GameHooks& hooks, Game& game);
  /// Saves nothing: without `shut_down` the world stays as it was at the last checkpoint.
  ~Server();

  Platform& platform() { return platform_; }

  /// The seed that the world was created with.
  std::uint64_t world_seed() const;
  /// The setting "dedicated_server_step", kept between a millisecond and a second.
  double step_seconds() const;
  /// How many steps it takes until that much time has passed.
  int steps_in(double seconds) const { return -floor_to_int(1e-6 - seconds / step_seconds()); }

  /// Runs one server step of `step_seconds`, with a checkpoint every few seconds.
  void step();

  /// Commits all changes as one transaction, without any effect on play.
  void checkpoint();

  /// Runs the shutdown handlers, sees the players off and saves everything. Later calls do nothing.
  /// It goes on past an error in a handler, but saves nothing after a `StorageError`. A world file that cannot be
  /// written meanwhile makes the server fail.
  void shut_down();

  /// Runs game code. An exception is logged with the running mod's name and makes the server stop as failed.
  bool run_guarded(FunctionRef<void()> work);

  /// Asks for the end after `delay` seconds, telling the players; a negative delay cancels a pending request.
  void schedule_shutdown(std::string_view message, bool reconnect, double delay);
  /// Whoever drives the server calls `shut_down` once this holds.
  bool should_stop() const;
  bool has_failed() const { return has_failed_; }

  std::string server_status_text() const;

 private:
  struct Services;

  void save_and_commit();

  std::unique_ptr<Services> services_;
  Platform& platform_;
  Ticks uptime_{};
  Ticks last_checkpoint_{};
  bool has_failed_ = false;
  bool has_storage_failed_ = false;
  bool has_shut_down_ = false;
};

}  // namespace terravox
