/*
 * Registers and runs the commands that hand out items, spawn entities, and empty a player's hand
 * or inventory. A handler takes the text after the command name, checks it, looks up the online
 * player it concerns, and only then changes the game through the services in Game. Giving to
 * another player and giving to oneself meet in one shared function, which differs only in who is
 * told. The handlers keep no state of their own between calls.
 */
#include "builtin/game/accounts/accounts.hpp"
#include "builtin/game/commands/builtin_commands.hpp"
#include "builtin/game/commands/parameters.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "platform/objects/objects.hpp"
#include "platform/players/chat.hpp"
#include "platform/players/players.hpp"
#include "platform/server/log.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

// Backslashes are doubled before quotes are escaped. In the other order, the backslash put before
// each quote would itself be doubled. For example, a"b becomes "a\"b".
std::string in_quotes(std::string_view text) {
  return fmt::format("\"{}\"", replace_all(replace_all(text, "\\", "\\\\"), "\"", "\\\""));
}

// The message goes in as an argument to "{}", so braces inside it are not read as format fields.
CommandResult log_and_fail(Game& game, std::string_view message) {
  game.log.error("{}", message);
  return fail_with("{}", message);
}

/// "stone 5" becomes "default:stone 5", or the item of the first other mod that has one of that name.
std::string complete_item_text(Game& game, std::string_view text) {
  // Text with a colon already names its mod, and text that is itself a registered name needs no
  // prefix.
  if (text_contains(text, ":") || game.items.find_item(text)) return std::string(text);

  // Only the first word is looked up, but the prefix goes on the whole text, so a count or wear
  // after the name is kept.
  const std::string_view short_name = TextScanner(text).take_word();
  std::vector<std::string> mods = game.mods.loaded_mod_names();
  // Putting "default" first lets it win when several mods have an item of the same short name.
  mods.insert(mods.begin(), "default");
  for (const std::string& mod : mods) {
    if (game.items.find_item(fmt::format("{}:{}", mod, short_name))) return fmt::format("{}:{}", mod, text);
  }
  // With no match the text goes back unchanged, and give_item turns down what is not registered.
  return std::string(text);
}

// Gives the words that go before "added" in the reply. Of 5 given, 0 left over reads "added", 2
// left over "partially added", and 5 left over "could not be added".
std::string_view partiality(const ItemPile& given, const ItemPile& left_over) {
  if (left_over.pile_is_empty()) return "";
  return left_over.pile_count() == given.pile_count() ? "could not be " : "partially ";
}

// Shared by /give and /giveme. The pile is checked before the receiver is looked up, so a bad item
// is reported even when the player is offline.
CommandResult give_item(Game& game, std::string_view command, std::string_view giver, std::string_view receiver,
                        std::string_view item_text) {
  game.log.action("{} invoked {}, stackstring=\"{}\"", giver, command, item_text);

  const ItemPile pile = game.items.make_item_pile(complete_item_text(game, item_text));
  if (pile.pile_is_empty()) return fail_with("Cannot give an empty item");
  if (!pile.pile_is_registered() || pile.is("unknown")) return fail_with("Cannot give an unknown item");
  if (pile.is("ignore")) return fail_with("Giving 'ignore' is not allowed");

  const PlayerHandle player = game.players.find_online_player(receiver);
  if (!player) return fail_with("{} is not a known player", receiver);

  // inv_insert returns what did not fit, and that remainder picks the wording. The quoted text
  // still shows the whole pile asked for.
  const ItemPile left_over = player.player_inventory_handle().inv_insert("main", pile);
  const std::string added = fmt::format("{} {}added", in_quotes(pile.pile_to_text()), partiality(pile, left_over));
  if (receiver == giver) return answer_with("{} to inventory.", added);

  game.chat.send_chat_to(receiver, added + " to inventory.");
  return answer_with("{} to {}'s inventory.", added, receiver);
}

CommandResult give(Game& game, std::string_view caller, std::string_view parameters) {
  TextScanner scanner(parameters);
  const std::string_view receiver = scanner.take_word();
  // A receiver alone, as in "/give Ann", leaves the scanner at its end and is refused here.
  if (receiver.empty() || scanner.at_end()) return fail_with("Name and ItemString required");
  return give_item(game, "/give", caller, receiver, scanner.rest());
}

CommandResult give_to_caller(Game& game, std::string_view caller, std::string_view item_text) {
  if (item_text.empty()) return fail_with("ItemString required");
  return give_item(game, "/giveme", caller, caller, item_text);
}

CommandResult spawn_entity(Game& game, std::string_view caller, std::string_view parameters) {
  TextScanner scanner(parameters);
  const std::string_view type_name = scanner.take_word();
  if (type_name.empty()) return fail_with("EntityName required");
  game.log.action("{} invokes /spawnentity, entityname={}", caller, in_quotes(type_name));

  const PlayerHandle player = game.players.find_online_player(caller);
  if (!player) return log_and_fail(game, "Unable to spawn entity, player is nil");
  if (!game.objects.entity_registry().contains(type_name)) return fail_with("Cannot spawn an unknown entity");

  // Without coordinates the caller's own position is used, so the optional is empty only when
  // typed coordinates fail to parse.
  const std::optional<Vec3> position = scanner.at_end() ? player.obj_position() : parse_position(scanner.rest());
  if (!position) return fail_with("Invalid parameters ('{}')", parameters);

  if (!game.objects.spawn_entity(position->raised(1), type_name)) {
    return fail_with("{} could not be spawned.", in_quotes(type_name));
  }
  return answer_with("{} spawned.", in_quotes(type_name));
}

CommandResult pulverize(Game& game, std::string_view caller, std::string_view) {
  const PlayerHandle player = game.players.find_online_player(caller);
  if (!player) return log_and_fail(game, "Unable to pulverize, no player.");

  // The pile is held by value, so it can be checked and logged before the hand is overwritten with
  // an empty pile.
  const ItemPile pile = player.player_wielded_pile();
  if (pile.pile_is_empty()) return fail_with("Unable to pulverize, no item in hand.");

  game.log.action("{} pulverized \"{} {}\"", caller, pile.pile_item_name(), pile.pile_count());
  player.player_set_wielded_pile({});
  return answer_with("An item was pulverized.");
}

// The command is registered without privileges so that players can clear their own inventory. The
// "server" privilege is therefore checked here, and only when the name differs from the caller's.
CommandResult clear_inventory(Game& game, std::string_view caller, std::string_view parameters) {
  const std::string_view name = name_or_caller(parameters, caller);
  if (name != caller) {
    if (!game.accounts.player_has_privileges(caller, "server")) {
      return fail_with("You don't have permission to clear another player's inventory (missing privilege: server)");
    }
    game.chat.send_chat_to(name, fmt::format("{} cleared your inventory.", caller));
  }

  const PlayerHandle player = game.players.find_online_player(name);
  if (!player) return fail_with("Player must be online to clear inventory!");

  for (const std::string_view list : {"main", "craft", "craftpreview"}) {
    player.player_inventory_handle().inv_replace_list(list);
  }
  game.log.action("{} clears {}'s inventory", caller, name);
  return answer_with("Cleared {}'s inventory.", name);
}

}  // namespace

// An empty privilege set opens a command to every caller, while "spawnentity" needs both of its
// privileges.
void define_item_commands(ChatCommands& commands) {
  commands.define_chat_command("give",
                               {"<name> <ItemString> [<count> [<wear>]]", "Give item to player", {"give"}, give});
  commands.define_chat_command("giveme",
                               {"<ItemString> [<count> [<wear>]]", "Give item to yourself", {"give"}, give_to_caller});
  commands.define_chat_command(
      "spawnentity",
      {"<EntityName> [<X>,<Y>,<Z>]", "Spawn entity at given (or your) position", {"give", "interact"}, spawn_entity});
  commands.define_chat_command("pulverize", {"", "Destroy item in hand", {}, pulverize});
  commands.define_chat_command("clearinv",
                               {"[<name>]", "Clear the inventory of yourself or another player", {}, clear_inventory});
}

}  // namespace terravox
