/*
 * Builds the platform's services as one unit and drives them through steps, checkpoints and the
 * shutdown. A step advances the clock, the world and the players, then runs the game's hooks, and
 * makes a checkpoint once enough uptime has been summed. Errors that `run_guarded` catches do not
 * travel on: they become flags, which `should_stop` and the later saves read. After a
 * `StorageError` caught there, `save_and_commit` returns at once, so a half-saved state is not
 * committed.
 */
#include "platform/server/server.hpp"

#include <algorithm>
#include <utility>

#include "platform/game_hooks.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/items/inventories/detached_inventories.hpp"
#include "platform/items/item_table.hpp"
#include "platform/map/actions/node_actions.hpp"
#include "platform/map/blocks/block_loader.hpp"
#include "platform/map/light/lighting.hpp"
#include "platform/map/liquids/liquids.hpp"
#include "platform/map/map.hpp"
#include "platform/map/rollback/rollback.hpp"
#include "platform/mapgen/map_generator.hpp"
#include "platform/objects/objects.hpp"
#include "platform/players/accounts/bans.hpp"
#include "platform/players/chat.hpp"
#include "platform/players/effects.hpp"
#include "platform/players/players.hpp"
#include "platform/server/mod_roster.hpp"
#include "platform/server/settings.hpp"
#include "platform/server/shutdown_countdown.hpp"
#include "platform/storage/mod_stores.hpp"
#include "platform/storage/world_files.hpp"
#include "platform/storage/world_store.hpp"
#include "support/errors.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

constexpr Ticks checkpoint_interval = std::chrono::seconds(5);
constexpr double usual_step_seconds = 0.05;
constexpr double min_step_seconds = 0.001;
constexpr double max_step_seconds = 1;

/// The world's age goes in, so that a restart with the same seed does not repeat the draws.
std::uint64_t seed_of_run(std::optional<std::uint64_t> given_seed, const Clock& clock) {
  // The age counts in whole microseconds: a world that is 2.5 seconds old mixes in
  // `scramble(2500000)`. With a given seed the draws repeat only for a world of the same age.
  const auto age = static_cast<std::uint64_t>(to_ticks(clock.game_seconds()).count());
  return given_seed.value_or(clock.wall_seconds()) ^ scramble(age);
}

}  // namespace

// Members are built in the order of their declaration and destroyed in reverse. `platform` comes
// first and is handed services that do not exist yet, so it may only refer to them until they are
// built. A member that uses another while it is built must stand below it.
struct Server::Services {
  // The order carries real dependencies: `clock` needs `store` and `settings`, `random` needs
  // `clock`, and `mapgen` draws its seed from `random` when none is given. `world_folder` is not
  // moved from, because two members read it.
  Services(ServerConfig config, Server& server, GameHooks& hooks, Game& game)
      : platform{server, hooks,       game,       log,          environment,
                 store,  world_files, settings,   clock,        random,
                 mods,   mod_stores,  item_table, crafts,       detached_inventories,
                 map,    lighting,    liquids,    node_actions, rollback,
                 mapgen, blocks,      objects,    bans,         players,
                 chat,   effects},
        log(std::move(config.log_sink)),
        environment(std::move(config.environment)),
        store(config.world_folder),
        world_files(config.world_folder),
        settings(world_files, std::move(config.settings), config.multiplayer),
        clock(store, settings, config.time_source),
        random(seed_of_run(config.seed, clock)),
        mods(std::move(config.data_folder)),
        mapgen(platform, config.seed ? *config.seed : random.next_bits()) {}

  Platform platform;

  Log log;
  Environment environment;
  WorldStore store;
  WorldFiles world_files;
  Settings settings;
  Clock clock;
  SeededRandom random;
  ModRoster mods;
  ModStores mod_stores{store, mods};

  ItemTable item_table;
  Crafts crafts{item_table};
  DetachedInventories detached_inventories{platform};

  Map map{platform};
  Lighting lighting{platform};
  Liquids liquids{platform};
  NodeActions node_actions{platform};
  Rollback rollback{platform};
  MapGenerator mapgen;
  BlockLoader blocks{platform};

  Objects objects{platform};
  Bans bans{platform};
  Players players{platform};
  Chat chat{platform};
  Effects effects{platform};

  ShutdownCountdown countdown{chat};
};

// `services_` must be declared before `platform_`, which is bound to a member inside it.
Server::Server(ServerConfig config, GameHooks& hooks, Game& game)
    : services_(std::make_unique<Services>(std::move(config), *this, hooks, game)), platform_(services_->platform) {}

// Defined here, where `Services` is complete, because the `unique_ptr` has to know the type that
// it deletes.
Server::~Server() = default;

std::uint64_t Server::world_seed() const {
  return platform_.mapgen.map_generator_params().seed;
}

double Server::step_seconds() const {
  // Read anew at each call, so a changed setting counts from the next step. A missing or
  // unreadable number gives 0.05, while 0 is raised to 0.001 and 5 is cut to 1.
  const double seconds = platform_.settings.setting_number("dedicated_server_step").value_or(usual_step_seconds);
  return std::clamp(seconds, min_step_seconds, max_step_seconds);
}

void Server::step() {
  const double seconds = step_seconds();
  // Otherwise an error in the platform's own part of the step would be logged under the mod that
  // ran last.
  platform_.mods.set_running_mod(unknown_mod);
  // What the step changes is relit once, when the light is next read or the step ends.
  const Lighting::Batch light_batch(platform_.lighting);

  platform_.clock.advance(seconds);
  platform_.players.step_controls(seconds);
  platform_.objects.step(seconds);
  platform_.blocks.step();
  platform_.node_actions.step(seconds);
  platform_.liquids.step(seconds);
  platform_.players.step(seconds);
  platform_.hooks.on_step(seconds);
  // Comes after the hooks, so that objects which they remove are freed within the same step.
  platform_.objects.free_removed();
  services_->countdown.step(seconds);

  // Whole ticks add up without drift: at 0.05 seconds a step, the 100th step brings the sum to
  // exactly 5 seconds and so to a checkpoint.
  uptime_ += to_ticks(seconds);
  if (uptime_ - last_checkpoint_ >= checkpoint_interval) checkpoint();
}

void Server::checkpoint() {
  // Set before the work, so a checkpoint that throws is not tried again at the very next step. One
  // that is called from elsewhere also starts the interval anew.
  last_checkpoint_ = uptime_;
  // Runs before the save, so that what the hook changes belongs to this commit.
  platform_.hooks.on_checkpoint();
  save_and_commit();
}

void Server::save_and_commit() {
  if (has_storage_failed_) return;

  // The rest reads no block, so it is saved while the helpers write the entities and encode the blocks' contents.
  platform_.blocks.save([this] {
    platform_.players.save();
    platform_.liquids.save();
    platform_.rollback.save();
    platform_.mod_stores.save();
    platform_.clock.save();
    platform_.settings.save();
  });
  // Must follow all the saves above, or the blocks could be committed without the players that
  // belong to them.
  platform_.store.commit();
}

void Server::shut_down() {
  // The flag is set before any work, so a shutdown handler that calls this again returns at once.
  if (std::exchange(has_shut_down_, true)) return;

  const int failed_writes_before = platform_.world_files.failed_write_count();
  // Each phase is guarded on its own, so an error in one does not keep the next from running. The
  // flag is read as each phase begins, so a storage failure in one phase skips those after it.
  const auto unless_storage_failed = [this](FunctionRef<void()> phase) {
    if (!has_storage_failed_) run_guarded(phase);
  };
  unless_storage_failed([this] { platform_.hooks.on_shutdown(); });
  // The one phase that runs even after a storage failure, since the players must be disconnected
  // in any case.
  run_guarded([this] { platform_.players.disconnect_all(services_->countdown.farewell()); });
  // Comes before the last save, so that what deactivation changes is still written.
  unless_storage_failed([this] { platform_.blocks.deactivate_all(); });
  unless_storage_failed([this] { platform_.hooks.on_checkpoint(); });
  const auto save_to_disk = [&] {
    // One phase, because players saved without the map could hold what a chest still does.
    unless_storage_failed([this] { save_and_commit(); });
    unless_storage_failed([this] { platform_.store.flush(); });
  };
  save_to_disk();
  unless_storage_failed([this] { platform_.hooks.on_shutdown_saved(); });
  // Saves again, for what `on_shutdown_saved` may have changed after the first save.
  save_to_disk();
  // The writer has logged it. What the file should hold is lost, so the run has failed.
  if (platform_.world_files.failed_write_count() > failed_writes_before) has_failed_ = true;
}

bool Server::run_guarded(FunctionRef<void()> work) {
  try {
    work();
    return true;
  } catch (const StorageError& error) {
    // Both ways to disk are closed: the flag stops later commits, and the world files refuse
    // writes.
    has_storage_failed_ = true;
    platform_.world_files.refuse_writes();
    platform_.log.error("{}. Nothing more is saved.", error.what());
  } catch (const std::exception& error) {
    platform_.log.error("Error in mod \"{}\": {}", platform_.mods.running_mod(), error.what());
  } catch (...) {
    platform_.log.error("Error of an unknown kind in mod \"{}\"", platform_.mods.running_mod());
  }
  // Only after the logging, which needs the name of the mod that failed. Every handler above comes
  // through here, so each kind of error marks the run as failed.
  platform_.mods.set_running_mod(unknown_mod);
  has_failed_ = true;
  return false;
}

void Server::schedule_shutdown(std::string_view message, bool reconnect, double delay) {
  services_->countdown.schedule(message, reconnect, delay);
}

bool Server::should_stop() const {
  return has_failed_ || has_shut_down_ || services_->countdown.is_over();
}

std::string Server::server_status_text() const {
  std::vector<std::string> names;
  for (const PlayerHandle player : platform_.players.online_player_view())
    names.emplace_back(player.player_login_name());
  // The division drops the fraction, so 90.7 seconds show as 90. The doubled braces print one
  // literal brace on each side of the names, as in `players={a, b}`.
  return fmt::format("# Server: uptime={}s, blocks={} ({} active), players={{{}}}", uptime_ / std::chrono::seconds(1),
                     platform_.blocks.loaded_block_count(), platform_.blocks.active_block_count(),
                     fmt::join(names, ", "));
}

}  // namespace terravox
