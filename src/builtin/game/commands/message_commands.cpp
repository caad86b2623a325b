/*
 * Registers the chat commands for showing an action to everyone and for sending one online player
 * a private message, which is also logged.
 */
#include "builtin/game/commands/builtin_commands.hpp"
#include "builtin/game/commands/parameters.hpp"
#include "platform/players/chat.hpp"
#include "platform/players/players.hpp"
#include "platform/server/log.hpp"

namespace terravox {
namespace {

CommandResult show_action(Game& game, std::string_view caller, std::string_view action) {
  game.chat.send_chat_to_all(fmt::format("* {} {}", caller, action));
  return CommandResult::success();
}

CommandResult send_private_message(Game& game, std::string_view caller, std::string_view parameters) {
  // Splitting at any white space gives an empty result when the message is missing, so "/msg Ann"
  // gets the usage hint. In "Ann see you", the receiver is "Ann" and the message is "see you",
  // inner spaces included.
  const auto parts = split_word_and_rest(parameters, white_space_characters);
  if (!parts) return fail_with("Invalid usage, see /help msg.");

  const auto [receiver, message] = *parts;
  if (!game.players.find_online_player(receiver)) return fail_with("The player {} is not online.", receiver);

  game.log.action("PM from {} to {}: {}", caller, receiver, message);
  game.chat.send_chat_to(receiver, fmt::format("PM from {}: {}", caller, message));
  return answer_with("Message sent.");
}

}  // namespace

void define_message_commands(ChatCommands& commands) {
  commands.define_chat_command("me",
                               {"<action>",
                                "Show chat action (e.g., '/me orders a pizza' displays '<player name> orders a pizza')",
                                {"shout"},
                                show_action});
  commands.define_chat_command(
      "msg", {"<name> <message>", "Send a private message to a player", {"shout"}, send_private_message});
  // The aliases must come after "msg" is defined, because aliasing a name that does not exist yet
  // throws ModError.
  commands.alias_chat_command("m", "msg");
  commands.alias_chat_command("pm", "msg");
}

}  // namespace terravox
