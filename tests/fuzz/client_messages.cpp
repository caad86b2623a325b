// The messages that a client's scripts send to the server, which the server's handlers read as a client wrote them.
// The first line names the channel; the rest is the message as a serialized value.

#include "builtin/game.hpp"
#include "platform/server/server.hpp"
#include "support/value_text.hpp"
#include "tests/fuzz/fuzz_game.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace terravox;
  const FuzzHeading input = fuzz_heading(fuzz_text(data, size));
  const Value message = deserialize_value(input.rest);
  fuzz_guarded([&] {
    fuzz_player_comes_back();
    fuzz_player().open_inventory();
    fuzz_player().send_server_message(input.first_line, message);
    fuzz_game().server.step();
    fuzz_player().close_form();
  });
  return 0;
}
