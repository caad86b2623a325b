/*
 * Runs the game for the console: it keeps a seat with a client for each name that tries to join,
 * remembers which seat acts, and steps the server. `receive` sorts a client's events, printing
 * chat and disconnections as they come but leaving forms, sounds and particles in the seat.
 * `flush` later prints the new forms that are still open. A verb needs a successful `join` or
 * `switch_to` before it can use `seat`, `client` or `player`.
 */
#include "console/stage.hpp"

#include <thread>

#include "console/input/stop_signal.hpp"
#include "console/verbs/form_view.hpp"
#include "platform/server/server.hpp"
#include "support/overloaded.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

/// The name, and how loud and how long when that is not the usual: "fire_fire, gain 0.0675, looping".
std::string describe_sound(const SoundPlayed& played) {
  std::string text = played.sound.sound_file;
  const double gain = played.sound.sound_gain * played.parameters.sound_gain;
  // The two gains multiply, so 0.5 and 2 cancel out and nothing is added.
  if (gain != 1) text += fmt::format(", gain {}", gain);
  if (played.parameters.loop_sound) text += ", looping";
  return text;
}

}  // namespace

Stage::Stage(Game& game, Screen screen, bool runs_in_real_time)
    : game_(game), screen_(screen), runs_in_real_time_(runs_in_real_time) {}

Outcome Stage::join(std::string_view name, std::string_view password) {
  // The client's callback and `acting_` refer to this map entry, so it must neither move nor be
  // erased while they are in use.
  auto& [seat_name, seat] = *seats_.try_emplace(std::string(name)).first;
  if (!seat.client) {
    seat.client = std::make_unique<Client>(
        game_.platform,
        [this, &name = seat_name, &seat = seat](const ClientEvent& event) { receive(name, seat, event); });
  }

  Outcome outcome = seat.client->join(name, password);
  // A refused join leaves whoever acted before in place.
  if (outcome) acting_ = &seat;
  return outcome;
}

Outcome Stage::switch_to(std::string_view name) {
  Seat* seat = find_entry(seats_, name);
  // A refused join leaves its seat behind, so it is the client's player that tells whether the
  // name is online.
  if (!seat || !seat->client->player()) return Outcome::refused(fmt::format("{} is not online", name));

  acting_ = seat;
  return Outcome::done();
}

Seat& Stage::seat() {
  if (!acting_ || !acting_->client->player()) throw Refusal{"nobody is playing; use `join` or `as`"};
  return *acting_;
}

void Stage::pass_steps(int count) {
  for (int done = 0; done < count && !is_over(); ++done) {
    if (runs_in_real_time_) wait_for_next_step();
    game_.server.step();
    if (runs_in_real_time_) flush();
  }
}

void Stage::pass_seconds(double seconds) {
  pass_steps(game_.server.steps_in(seconds));
}

/// After a stall the game goes on from now, rather than racing to catch up.
void Stage::wait_for_next_step() {
  using SteadyClock = std::chrono::steady_clock;
  const std::chrono::duration<double> step(game_.server.step_seconds());

  std::this_thread::sleep_until(next_step_time_);
  // The next time counts from the planned one, not from the waking, so small delays do not add up.
  // With steps of 0.1 s, a plan for 10.0 that wakes at 10.03 leads to 10.1, while one that wakes
  // at 10.4 leads to 10.4.
  next_step_time_ = std::max(next_step_time_ + duration_cast<SteadyClock::duration>(step), SteadyClock::now());
}

void Stage::report(const Outcome& outcome) {
  if (!outcome) screen_.print("refused: {}", trim_text(*outcome.refusal));
}

void Stage::flush() {
  for (auto& [name, seat] : seats_) {
    // The flag is cleared even when the form has closed again, so that it does not linger until
    // some later form.
    if (std::exchange(seat.has_new_form, false) && seat.client->open_form()) print_form(*this, *seat.client);
  }
  screen_.flush();
}

void Stage::close() {
  is_closed_ = true;
  shows_disconnections_ = game_.server.should_stop();
}

bool Stage::is_over() const {
  return is_closed_ || game_.server.should_stop() || stop_was_signalled();
}

void Stage::receive(std::string_view name, Seat& seat, const ClientEvent& event) {
  const auto show_chat = [&](const ChatLine& chat) {
    for (const std::string_view line : split_text(chat.text, '\n')) screen_.print("[{}] {}", name, line);
  };
  const auto show_disconnection = [&](const Disconnected& end) {
    if (shows_disconnections_ && !end.reason.empty()) screen_.print("[{}] disconnected: {}", name, end.reason);
  };
  // A new form stays marked when a rewrite follows before the flush, since the flag is only ever
  // or-ed here. The last handler takes the event types that have none of their own.
  std::visit(Overloaded{
                 show_chat,
                 show_disconnection,
                 [&](const FormShown& form) { seat.has_new_form |= !form.is_rewrite; },
                 [&](const SoundPlayed& played) { seat.sounds.insert(describe_sound(played)); },
                 [&](const EmitterStarted& started) { seat.particles.insert(started.emitter.particle_texture); },
                 [](const auto& /*shown on request*/) {},
             },
             event);
}

}  // namespace terravox
