/*
 * Counts down to a requested end and tells all players at chosen moments. `remaining_` carries the
 * whole state: empty without a request, above zero while running, and zero or less once over.
 */
#include "platform/server/shutdown_countdown.hpp"

#include <fmt/format.h>

#include "platform/players/chat.hpp"

namespace terravox {
namespace {

constexpr std::string_view plain_farewell = "Server shutting down.";
constexpr std::int64_t announced_seconds[] = {3600, 1800, 600, 300, 120, 60, 30, 10, 5, 4, 3, 2, 1};

std::int64_t whole_seconds_left(Ticks remaining) {
  // Rounded up, so 0.2 seconds left count as 1, and 0 means that the time is up.
  return std::chrono::ceil<std::chrono::seconds>(remaining).count();
}

}  // namespace

void ShutdownCountdown::schedule(std::string_view message, bool reconnect, double delay) {
  if (is_over()) return;
  if (delay < 0) return cancel();

  farewell_ = message.empty() ? plain_farewell : message;
  if (reconnect) farewell_ += " Please reconnect in a moment.";
  remaining_ = delay > 0 ? to_ticks(delay) : Ticks::zero();
  // A delay of zero is over at once and is not announced.
  if (!is_over()) announce();
}

void ShutdownCountdown::step(double seconds) {
  if (!remaining_) return;

  const std::int64_t before = whole_seconds_left(*remaining_);
  *remaining_ -= to_ticks(seconds);
  const std::int64_t now = whole_seconds_left(*remaining_);
  // Announces once as a mark is reached: a step from 10.02 to 9.97 seconds goes from 11 to 10.
  if (now != before && std::ranges::count(announced_seconds, now) > 0) announce();
}

std::string_view ShutdownCountdown::farewell() const {
  // A run that ends for another reason does not use the scheduled message.
  return is_over() ? farewell_ : plain_farewell;
}

void ShutdownCountdown::cancel() {
  if (!remaining_) return;
  remaining_.reset();
  chat_.send_chat_to_all("*** Server shutdown cancelled.");
}

void ShutdownCountdown::announce() {
  const std::int64_t seconds = whole_seconds_left(*remaining_);
  chat_.send_chat_to_all(fmt::format("*** Server shutting down in {} second{}.", seconds, seconds == 1 ? "" : "s"));
}

}  // namespace terravox
