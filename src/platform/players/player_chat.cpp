#include "platform/players/player_chat.hpp"

#include "platform/game_hooks.hpp"
#include "platform/players/chat.hpp"
#include "platform/players/online_player.hpp"
#include "platform/server/log.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

/// A longer line is refused rather than cut, as half a command is another command.
constexpr std::size_t max_line_bytes = 1000;

}  // namespace

Outcome enter_chat_line(OnlinePlayer& player, std::string_view line) {
  const std::string text = without_control_characters(line);
  // Before the client's own handlers, which repeat a command as it is issued.
  if (text.size() > max_line_bytes) return Outcome::refused("the line is too long");
  if (player.client.hooks && player.client.hooks->on_outgoing_chat(text)) return Outcome::done();
  return receive_chat_line(player, text);
}

Outcome receive_chat_line(OnlinePlayer& player, std::string_view line) {
  Platform& platform = player.platform;
  const std::string text = without_control_characters(line);
  if (trim_text(text).empty()) return Outcome::refused("nothing to say");
  if (text.size() > max_line_bytes) return Outcome::refused("the line is too long");

  if (platform.hooks.on_chat_message(player.name, text)) return Outcome::done();
  // Commands may hold passwords, so even one that nobody knows is neither shown nor logged.
  if (text.starts_with('/')) return Outcome::refused("no such command");
  if (!platform.hooks.has_privilege(player.name, "shout")) return Outcome::refused("no shout privilege");

  const std::string spoken = fmt::format("<{}> {}", player.name, text);
  platform.log.action("CHAT: {}", spoken);
  platform.chat.send_chat_to_all(spoken);
  return Outcome::done();
}

}  // namespace terravox
