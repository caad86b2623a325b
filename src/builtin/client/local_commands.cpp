/*
 * Defines three chat commands that work on the client they were typed in. Each one is a plain
 * function that gets the environment and the text after the command, which all three ignore. The
 * texts they answer with are translated on each run.
 */
#include "builtin/client/local_commands.hpp"

#include "builtin/client/client_environment.hpp"
#include "platform/players/client.hpp"

namespace terravox {
namespace {

CommandResult list_players(ClientEnvironment& environment, std::string_view) {
  const auto names = environment.client().client_player_names();
  // No list at all means a refusal, while an empty list would still succeed and print the label
  // alone.
  if (!names) return CommandResult::failure(environment.translate_client_text("This command is disabled by server."));
  return answer_with("{}{}", environment.translate_client_text("Online players: "), fmt::join(*names, ", "));
}

CommandResult disconnect(ClientEnvironment& environment, std::string_view) {
  environment.client().leave_server();
  return CommandResult::success();
}

CommandResult clear_chat_queue(ClientEnvironment& environment, std::string_view) {
  environment.client().clear_outgoing_chat();
  return CommandResult::success(environment.translate_client_text("The out chat queue is now empty"));
}

}  // namespace

void define_local_commands(ClientEnvironment& environment) {
  // The summaries, unlike the answers, are translated just once, when the commands are defined.
  const auto define = [&](std::string_view name, std::string_view summary, auto command) {
    environment.define_chat_command(
        name, {.command_summary = environment.translate_client_text(summary), .command_fn = command});
  };
  define("list_players", "List online players", list_players);
  define("disconnect", "Exit to main menu", disconnect);
  define("clear_chat_queue", "Clear the out chat queue", clear_chat_queue);
}

}  // namespace terravox
