#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/game.hpp"
#include "console/screen.hpp"
#include "platform/players/client.hpp"

namespace terravox {

/// Thrown by a verb that cannot go on for a reason of play. It is shown, and is no error.
struct Refusal {
  std::string reason;
};

/// A client of the console, and what has reached it that is still to be shown.
struct Seat {
  std::unique_ptr<Client> client;
  bool has_new_form = false;
  NameSet sounds;
  NameSet particles;
  /// The cells that the last action aimed at, which a form it opened may go on to change.
  std::vector<NodePos> last_aimed_cells;
};

/// What the verbs act on: the game, the clients that play it, the screen, and the passing of time.
class Stage {
 public:
  Stage(Game& game, Screen screen, bool runs_in_real_time);

  Game& game() { return game_; }
  Screen& screen() { return screen_; }

  /// Both make that player the one who acts.
  Outcome join(std::string_view name, std::string_view password);
  Outcome switch_to(std::string_view name);

  /// Those of the player who acts. They throw `Refusal` when nobody does.
  Seat& seat();
  Client& client() { return *seat().client; }
  PlayerHandle player() { return client().player(); }

  /// Ends early when the run does.
  void pass_steps(int count);
  void pass_seconds(double seconds);
  std::chrono::steady_clock::time_point next_step_time() const { return next_step_time_; }

  /// Shows a refusal.
  void report(const Outcome& outcome);
  /// Shows the forms that have opened, and sends all output on its way.
  void flush();

  /// Ends the run. Unless the server asked for that, the clients' disconnections go without saying.
  void close();
  bool is_over() const;

 private:
  void receive(std::string_view name, Seat& seat, const ClientEvent& event);
  void wait_for_next_step();

  Game& game_;
  Screen screen_;
  bool runs_in_real_time_;
  std::chrono::steady_clock::time_point next_step_time_ = std::chrono::steady_clock::now();
  NameMap<Seat> seats_;
  Seat* acting_ = nullptr;
  bool is_closed_ = false;
  bool shows_disconnections_ = true;
};

}  // namespace terravox
