/*
 * Wraps text in a `ChatLine` event and sends it to the client of one online player or of each in
 * turn.
 */
#include "platform/players/chat.hpp"

#include "platform/players/online_player.hpp"
#include "platform/players/players.hpp"

namespace terravox {

void Chat::send_chat_to(std::string_view name, std::string_view line) {
  if (const OnlinePlayer* player = platform_.players.find_state(name)) player->client.send(ChatLine{std::string(line)});
}

void Chat::send_chat_to_all(std::string_view line) {
  const Players& players = platform_.players;
  // Built once and used for the whole loop.
  const ClientEvent event = ChatLine{std::string(line)};
  for (const PlayerHandle& player : players.online_player_view()) players.find_state(player.id())->client.send(event);
}

}  // namespace terravox
