/*
 * Registers the commands that show server details, read or write settings, shut the server down
 * and clear objects. The handlers work through the services in Game and keep no state between
 * calls. Reading and writing a setting both end in show_setting, so the hiding of the default
 * password has to be kept in that one place.
 */
#include "builtin/game/commands/builtin_commands.hpp"
#include "builtin/game/commands/parameters.hpp"
#include "platform/objects/objects.hpp"
#include "platform/players/chat.hpp"
#include "platform/server/server.hpp"
#include "platform/server/settings.hpp"
#include "support/text/numbers.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

CommandResult show_admin(Game& game, std::string_view, std::string_view) {
  const std::optional<std::string> admin = game.settings.setting_text("name");
  // An unset "name" is the only case refused here.
  if (!admin) return fail_with("There's no administrator named in the config file.");
  return answer_with("The administrator of this server is {}.", *admin);
}

CommandResult show_status(Game& game, std::string_view, std::string_view) {
  const std::string status = game.server.server_status_text();
  // An empty status text is taken to mean that the command was turned off.
  return status.empty() ? fail_with("This command was disabled by a mod or game") : answer_with("{}", status);
}

CommandResult list_mods(Game& game, std::string_view, std::string_view) {
  return answer_with("{}", fmt::join(game.mods.loaded_mod_names(), ", "));
}

CommandResult show_setting(const Settings& settings, std::string_view name) {
  const std::string value = settings.setting_text(name).value_or("<not set>");
  // A default password that is not empty is never shown, not even to the caller who has just set
  // it.
  return answer_with("{} = {}", name, name == default_password_setting && !value.empty() ? "<hidden>" : value);
}

CommandResult put_setting(Settings& settings, WordAndRest assignment) {
  if (!settings.setting_put(assignment.word, assignment.rest)) return fail_with("Failed. Invalid setting name.");
  // Reads the setting back, so the reply shows what is now stored.
  return show_setting(settings, assignment.word);
}

// Tells three forms apart. "-n speed 5" creates or overwrites "speed", "speed 5" changes it only
// if it already has a value, and "speed" alone shows it. The "-n" keeps a mistyped name from
// creating a new setting.
CommandResult show_or_put_setting(Game& game, std::string_view, std::string_view parameters) {
  if (const auto assignment = split_word_and_rest(parameters)) {
    const auto creation = assignment->word == "-n" ? split_word_and_rest(assignment->rest) : std::nullopt;
    if (creation) return put_setting(game.settings, *creation);
    if (game.settings.setting_text(assignment->word)) return put_setting(game.settings, *assignment);
    return fail_with("Failed. Use '/set -n <name> <value>' to create a new setting.");
  }

  // Reached when there is no value after the name. A trailing space, as in "speed ", also ends up
  // here and is trimmed away.
  const std::string_view name = trim_text(parameters);
  if (name.empty()) return fail_with("Invalid parameters (see /help set).");
  return show_setting(game.settings, name);
}

CommandResult shut_down(Game& game, std::string_view caller, std::string_view parameters) {
  TextScanner scanner(parameters);
  // A missing or unreadable delay counts as 0, which means at once.
  const double delay = parse_number(scanner.take_word(white_space_characters)).value_or(0);
  const bool reconnect = text_is_yes(scanner.take_word(white_space_characters));

  // Only an immediate shutdown is logged and announced here, before it is requested. Other delays,
  // and the -1 that cancels, go straight to schedule_shutdown.
  if (delay == 0) {
    game.log.action("{} shuts down server", caller);
    game.chat.send_chat_to_all("*** Server shutting down (operator request).");
  }
  game.server.schedule_shutdown(trim_text(scanner.rest()), reconnect, delay);
  return CommandResult::success();
}

CommandResult clear_objects(Game& game, std::string_view caller, std::string_view parameters) {
  const std::string_view mode = parameters.empty() ? "quick" : parameters;
  // After this check the mode is one of the two words, so anything but "full" below can be taken
  // as quick.
  if (mode != "quick" && mode != "full") return fail_with("Invalid usage, see /help clearobjects.");

  game.log.action("{} clears all objects ({} mode).", caller, mode);
  // Players are warned before the clearing starts, since it may hold up the server for long.
  game.chat.send_chat_to_all("Clearing all objects. This may take a long time. You may experience a timeout.");
  game.objects.clear_all_objects(mode == "full" ? ClearMode::full : ClearMode::quick);
  game.log.action("Object clearing done.");
  game.chat.send_chat_to_all("*** Cleared all objects.");
  return CommandResult::success();
}

}  // namespace

// "admin" and "status" are open to every caller; the others need "server".
void define_server_commands(ChatCommands& commands) {
  commands.define_chat_command("admin", {"", "Show the name of the server owner", {}, show_admin});
  commands.define_chat_command("status", {"", "Show server status", {}, show_status});
  commands.define_chat_command("mods", {"", "List mods installed on the server", {"server"}, list_mods});
  commands.define_chat_command(
      "set",
      {"([-n] <name> <value>) | <name>", "Set or read server configuration setting", {"server"}, show_or_put_setting});
  commands.define_chat_command("shutdown", {"[<delay_in_seconds> | -1] [reconnect] [<message>]",
                                            "Shutdown server (-1 cancels a delayed shutdown)",
                                            {"server"},
                                            shut_down});
  commands.define_chat_command("clearobjects",
                               {"[full | quick]", "Clear all objects in world", {"server"}, clear_objects});
}

}  // namespace terravox
