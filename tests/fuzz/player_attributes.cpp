// The attributes that the mods keep with a player, as they read them back when the player joins again and uses what
// they stand for: the armor worn, the look, the cape, the name tag's colour and the homes. The first line names the
// attribute; the rest is its text.

#include <cstdlib>

#include "builtin/game.hpp"
#include "platform/server/server.hpp"
#include "tests/fuzz/fuzz_game.hpp"

namespace terravox {
namespace {

/// Not the fuzz player: a game for one player lets no second one in, and this one leaves and joins again.
constexpr std::string_view player_name = "attributed";

constexpr std::string_view commands[] = {"/home", "/homes"};

void join(Client& client) {
  if (!client.join(player_name)) std::abort();
}

void play_with_attribute(std::string_view key, std::string_view text) {
  Client client(fuzz_game().platform, [](const ClientEvent&) {});
  join(client);
  client.player().player_attr_write(key, text);
  client.leave_server();

  join(client);
  fuzz_game().server.step();
  client.open_inventory();
  for (const std::string_view command : commands) client.type_chat_line(command);
  fuzz_game().server.step();
  client.leave_server();
}

}  // namespace
}  // namespace terravox

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace terravox;
  const FuzzHeading input = fuzz_heading(fuzz_text(data, size));
  if (input.first_line.empty()) return 0;
  fuzz_guarded([&] { play_with_attribute(input.first_line, input.rest); });
  return 0;
}
