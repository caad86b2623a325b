// The messages between a client's scripts and the server, each read by the other side as the sender wrote them: the
// server's handlers read what a client sends, and the client's scripts what the server sends. The first line names
// the channel; the rest is the message as a serialized value, which goes both ways.

#include "builtin/game.hpp"
#include "platform/players/players.hpp"
#include "platform/server/server.hpp"
#include "support/records/value_text.hpp"
#include "tests/fuzz/fuzz_game.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace terravox;
  const FuzzHeading input = fuzz_heading(fuzz_text(data, size));
  const Value message = deserialize_value(input.rest);
  fuzz_guarded([&] {
    fuzz_player_comes_back();
    fuzz_player().open_inventory();
    fuzz_player().send_server_message(input.first_line, message);
    fuzz_game().players.send_client_message(fuzz_player().player(), input.first_line, message);
    fuzz_game().server.step();
    fuzz_player().close_form();
  });
  return 0;
}
