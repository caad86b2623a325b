#include "console/input/stop_signal.hpp"

#include <atomic>
#include <csignal>

namespace terravox {
namespace {

/// A signal handler can reach nothing but a global.
std::atomic<bool> is_signalled{false};

void note_signal(int /*number*/) {
  is_signalled = true;
}

}  // namespace

void catch_stop_signals() {
  // Without SA_RESTART, a signal also ends the wait for the next line of input.
  struct sigaction action {};
  action.sa_handler = note_signal;
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);

  action.sa_handler = SIG_IGN;
  for (const int number : {SIGPIPE, SIGXFSZ}) sigaction(number, &action, nullptr);
}

bool stop_was_signalled() {
  return is_signalled;
}

}  // namespace terravox
