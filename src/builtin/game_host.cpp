#include "builtin/game_host.hpp"

#include "builtin/common/handler_walk.hpp"
#include "builtin/common/scheduler.hpp"
#include "builtin/common/startup.hpp"
#include "builtin/core_hooks.hpp"
#include "builtin/game/accounts/accounts.hpp"
#include "builtin/game/accounts/privileges.hpp"
#include "builtin/game/commands/chat_commands.hpp"
#include "builtin/game/entities/dropped_item.hpp"
#include "builtin/game/entities/falling.hpp"
#include "builtin/game/generation_registry.hpp"
#include "builtin/game/handlers.hpp"
#include "builtin/game/items/builtin_items.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "builtin/game/players/hud_bars.hpp"
#include "builtin/game/players/hunger.hpp"
#include "builtin/game/players/player_rotation.hpp"
#include "builtin/game/players/static_spawn.hpp"
#include "builtin/game/players/status_bars.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "platform/server/settings.hpp"

namespace terravox {
namespace {

/// A member that holds nothing: it runs a function at its place in the order in which the members are built.
struct LoadStep {
  LoadStep(Game& game, const std::function<void(Game&)>& load) { load(game); }
};

void begin_core_layer(Game& game) {
  game.mods.begin_loading_core();
}

void end_core_layer(Game& game) {
  game.mods.end_loading();
}

void load_profiler(Game& game, const ProfilerHook& profiler) {
  if (profiler && game.settings.setting_flag("profiler.load").value_or(false)) profiler(game);
}

void start_scheduler(Game& game) {
  game.handlers.add_tick_callback([&game](double seconds) { game.scheduler.step(seconds); });
}

}  // namespace

/// The members are built from top to bottom, and that load order is a contract: each may use those above it, and
/// handlers run in the order in which they were added. So the rotation and the scheduler are the first two tick
/// callbacks, and the commands' punch handler comes before that of the falling nodes.
struct GameHost::Layers {
  Layers(ServerConfig config, const ProfilerHook& profiler)
      : server(std::move(config), *hooks, game),
        profiler_step(game, [&](Game& loading) { load_profiler(loading, profiler); }) {}

  std::unique_ptr<GameHooks> hooks = make_core_hooks(game);
  Server server;
  Platform& platform = server.platform();
  Game game{
      .platform = platform,
      .server = server,
      .log = platform.log,
      .environment = platform.environment,
      .settings = platform.settings,
      .clock = platform.clock,
      .random = platform.random,
      .mods = platform.mods,
      .mod_stores = platform.mod_stores,
      .world_files = platform.world_files,
      .map = platform.map,
      .blocks = platform.blocks,
      .mapgen = platform.mapgen,
      .crafts = platform.crafts,
      .detached_inventories = platform.detached_inventories,
      .objects = platform.objects,
      .players = platform.players,
      .chat = platform.chat,
      .effects = platform.effects,
      .tongulib = tongulib,
      .operations = operations,
      .items = items,
      .handlers = handlers,
      .rotation = rotation,
      .generation = generation,
      .scheduler = scheduler,
      .privileges = privileges,
      .accounts = accounts,
      .commands = commands,
      .hud = hud,
      .hunger = hunger,
  };

  LoadStep first_step{game, begin_core_layer};
  Tongulib tongulib{game};
  Operations operations{game};
  ItemRegistry items{game};
  LoadStep builtin_items_step{game, define_builtin_items};
  Handlers handlers{game.mods};
  PlayerRotation rotation{game};
  GenerationRegistry generation{game.mapgen};
  LoadStep profiler_step;
  Scheduler scheduler{game.mods};
  LoadStep scheduler_step{game, start_scheduler};
  LoadStep item_entities_step{game, define_item_entities};
  Privileges privileges{game};
  Accounts accounts{game};
  ChatCommands commands{game};
  LoadStep static_spawn_step{game, define_static_spawn};
  LoadStep falling_nodes_step{game, define_falling_nodes};
  HudBars hud{game};
  LoadStep status_bars_step{game, define_status_bars};
  Hunger hunger{game};
  LoadStep last_step{game, end_core_layer};

  ModLoader mods{game};
};

GameHost::GameHost(ServerConfig config, const ModList& mods, const ProfilerHook& profiler) {
  start_environment("game", {.game = [&] { layers_ = std::make_unique<Layers>(std::move(config), profiler); }});
  try {
    if (mods) mods(layers_->mods);
    run_handler_list(game().mods, game().handlers.mods_loaded_handlers);
    server().step();
  } catch (...) {
    // The error itself goes to the caller, who can no longer ask whose it was.
    game().log.error("Start-up failed in mod \"{}\"", game().mods.running_mod());
    throw;
  }
}

GameHost::~GameHost() = default;

Game& GameHost::game() {
  return layers_->game;
}

Server& GameHost::server() {
  return layers_->server;
}

const ModLoader& GameHost::mods() const {
  return layers_->mods;
}

}  // namespace terravox
