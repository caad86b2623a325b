#include "mods/mechanisms/voltic/voltic.hpp"

#include "builtin/game/handlers.hpp"
#include "mods/mechanisms/voltic/circuit_settings.hpp"
#include "mods/mechanisms/voltic/saved_actions.hpp"
#include "platform/server/server.hpp"
#include "platform/server/settings.hpp"

namespace terravox {
namespace {

constexpr double default_resume_time = 4;
constexpr int delay_steps = 2;
/// Outside a single-player game devices wait three times as long.
constexpr int multiplayer_delay_factor = 3;

double signal_delay(const Game& game) {
  const double delay = setting(game.settings, "delaytime", delay_steps * game.server.step_seconds());
  return game.settings.single_player_game() ? delay : delay * multiplayer_delay_factor;
}

}  // namespace

Voltic::Voltic(Game& game)
    : map(game),
      propagation(game, queue, map, signal_delay(game)),
      services(game, queue, propagation),
      game_(game),
      resume_time_(setting(game.settings, "resumetime", default_resume_time)) {
  ModStore& store = game.mod_stores.open_mod_store();
  queue.set_actions(read_saved_actions(game, store));
  game.handlers.add_tick_callback([this](double seconds) { step_queue(seconds); });
  game.handlers.add_checkpoint_handler([this, &store] { keep_saved_actions(store, queue.actions()); });
  // Never newer than the map, which a kill before the commit of a shutdown would leave behind.
  game.handlers.add_shutdown_saved_handler([this, &store] { write_saved_actions(game_, store, queue.actions()); });
}

void Voltic::step_queue(double seconds) {
  if (is_running_) return queue.step(seconds);

  // Nothing runs in the step in which the clock arrives.
  clock_ += seconds;
  if (clock_ >= resume_time_) is_running_ = true;
}

}  // namespace terravox
