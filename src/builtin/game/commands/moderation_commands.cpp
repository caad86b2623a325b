/*
 * Registers the commands that ban, unban, kick and kill players. The handlers pass the work to the
 * ban list, the player list or the victim's handle, and report failure when that step does not
 * succeed. Bans, unbans and kicks are logged only after they have taken effect.
 */
#include "builtin/game/commands/builtin_commands.hpp"
#include "builtin/game/commands/parameters.hpp"
#include "platform/players/accounts/bans.hpp"
#include "platform/players/players.hpp"
#include "platform/server/log.hpp"
#include "platform/server/settings.hpp"

namespace terravox {
namespace {

CommandResult ban(Game& game, std::string_view caller, std::string_view name) {
  Bans& bans = game.platform.bans;
  if (name.empty()) {
    const std::string list = bans.ban_list_text();
    return list.empty() ? answer_with("The ban list is empty.") : answer_with("Ban list: {}", list);
  }

  // The ban is placed by player name but falls on the address, so the player has to be online.
  if (!game.players.find_online_player(name)) return fail_with("Player is not online.");
  if (!bans.ban_player_address(name)) return fail_with("Failed to ban player.");

  // The entry is read after the ban is placed, so that the log and the reply include it.
  const std::string entry = bans.ban_entry_text(name);
  game.log.action("{} bans {}.", caller, entry);
  return answer_with("Banned {}.", entry);
}

CommandResult unban(Game& game, std::string_view caller, std::string_view name_or_address) {
  if (!game.platform.bans.lift_ban(name_or_address)) return fail_with("Failed to unban player/IP.");

  game.log.action("{} unbans {}", caller, name_or_address);
  return answer_with("Unbanned {}", name_or_address);
}

CommandResult kick(Game& game, std::string_view caller, std::string_view parameters) {
  // A name without a reason does not split, so the whole text becomes the name and the reason
  // stays empty. "Ann" gives "Ann" and no reason; "Ann too loud" gives "Ann" and "too loud".
  const auto [name, reason] = split_word_and_rest(parameters).value_or(WordAndRest{.word = parameters});
  if (!game.players.disconnect_player(name, reason)) return fail_with("Failed to kick player {}", name);

  game.log.action("{} kicks {}{}", caller, name, reason.empty() ? "" : fmt::format(" with reason \"{}\"", reason));
  return answer_with("Kicked {}", name);
}

CommandResult kill(Game& game, std::string_view caller, std::string_view parameters) {
  // The flag is optional, and an unset one does not equal false. Only an explicit false blocks the
  // command.
  if (game.settings.setting_flag("enable_damage") == false) {
    return fail_with("Players can't be killed, damage has been disabled.");
  }

  const std::string_view name = name_or_caller(parameters, caller);
  const PlayerHandle victim = game.players.find_online_player(name);
  if (!victim) return fail_with("Player {} is not online.", name);
  // Stops a player who is already dead from being killed and logged again.
  if (victim.obj_health() <= 0) {
    return name == caller ? fail_with("You are already dead.") : fail_with("{} is already dead.", name);
  }

  // Killing oneself is not logged.
  if (name != caller) game.log.action("{} killed {}", caller, name);
  victim.obj_set_health(0);
  return answer_with("{} has been killed.", name);
}

}  // namespace

void define_moderation_commands(ChatCommands& commands) {
  commands.define_chat_command("ban", {"[<name>]", "Ban the IP of a player or show the ban list", {"ban"}, ban});
  commands.define_chat_command("unban",
                               {"<name> | <IP_address>", "Remove IP ban belonging to a player/IP", {"ban"}, unban});
  commands.define_chat_command("kick", {"<name> [<reason>]", "Kick a player", {"kick"}, kick});
  commands.define_chat_command("kill", {"[<name>]", "Kill player or yourself", {"server"}, kill});
}

}  // namespace terravox
