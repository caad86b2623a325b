/*
 * Defines the chat commands that move players and that read or write the spawn point. The teleport
 * text is first turned into a position with a description, which is checked against the map
 * bounds, and the player for an attachment, before the player's object is moved. Setting the spawn
 * stores a rounded position as text in a setting, and going to spawn reads the same setting back.
 * The handlers look players up by name at each call and keep nothing between calls.
 */
#include "builtin/game/accounts/accounts.hpp"
#include "builtin/game/commands/builtin_commands.hpp"
#include "builtin/game/commands/parameters.hpp"
#include "builtin/game/players/static_spawn.hpp"
#include "platform/map/block_pos.hpp"
#include "platform/map/map.hpp"
#include "platform/players/players.hpp"
#include "platform/server/settings.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

/// Three plain decimal numbers, each pair separated by a comma or a blank and any further blanks.
std::optional<Vec3> parse_coordinates(std::string_view text) {
  TextScanner scanner(text);
  // The set has no "e", so an exponent is refused: "1e3,0,0" stops after the 1, and no separator
  // follows.
  const auto number = [&] { return parse_number(scanner.take_any_of("0123456789.-")); };
  const auto next_number = [&]() -> std::optional<double> {
    if (!scanner.skip(",") && !scanner.skip(" ")) return std::nullopt;
    scanner.take_any_of(" ");
    return number();
  };

  // Each call moves the scanner on, so x, y and z have to be read in this order.
  const std::optional<double> x = number();
  const std::optional<double> y = next_number();
  const std::optional<double> z = next_number();
  // Leftover text means that these are no coordinates: "1, 2 3" gives 1, 2 and 3, but "1,2,3 x"
  // gives nothing.
  if (!x || !y || !z || !scanner.at_end()) return std::nullopt;
  return Vec3{*x, *y, *z};
}

// Tries the four cells beside the position, at the same height, so that a player arrives next to
// the target and not inside it: for 10,5,10 the first try is 11,5,10. When none of them will do,
// the position itself is the answer.
Vec3 free_place_near(const Map& map, Vec3 position) {
  constexpr Vec3 sides[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vec3 side : sides) {
    const Vec3 place = position + side;
    const std::optional<Node> node = map.read_node_if_loaded(nearest_node(place));
    // An unloaded or unregistered node is passed over, since nothing tells whether it is solid.
    if (node && node->definition() && !node->traits().is_solid && position_usable(place)) return place;
  }
  return position;
}

CommandResult out_of_bounds() {
  return fail_with("Cannot teleport out of map bounds!");
}

struct Destination {
  Vec3 position;
  std::string description;
};

/// Coordinates, or the name of an online player.
std::optional<Destination> read_destination(Game& game, std::string_view text) {
  // Coordinates win over a name and are taken as typed, without a search for a free place.
  if (const auto position = parse_coordinates(text)) return Destination{*position, rounded_position(*position)};

  const PlayerHandle target = game.players.find_online_player(text);
  if (!target) return std::nullopt;
  const Vec3 place = free_place_near(game.map, target.obj_position());
  return Destination{place, fmt::format("{} at {}", text, rounded_position(place))};
}

CommandResult teleport_caller(PlayerHandle caller, const Destination& destination) {
  if (!position_usable(destination.position)) return out_of_bounds();
  if (caller.obj_attachment_parent()) return fail_with("Can't teleport, you're attached to an object!");

  caller.obj_place_at(destination.position);
  return answer_with("Teleporting to {}", destination.description);
}

CommandResult teleport_other(PlayerHandle player, const Destination& destination) {
  if (!position_usable(destination.position)) return out_of_bounds();
  if (player.obj_attachment_parent()) return fail_with("Can't teleport, player is attached to an object!");

  player.obj_place_at(destination.position);
  return answer_with("Teleporting {} to {}", player.player_login_name(), destination.description);
}

CommandResult teleport(Game& game, std::string_view caller, std::string_view parameters) {
  const PlayerHandle self = game.players.find_online_player(caller);
  const std::optional<Destination> own_destination = read_destination(game, parameters);
  // The whole text is tried as the caller's own destination first. "someone 1,2,3" is neither
  // coordinates nor, as a whole, an online player's name, so it goes on to the form that names
  // whom to move. So does any text from a caller who is not online.
  if (self && own_destination) return teleport_caller(self, *own_destination);

  // The check comes before the second reading, so a caller without the privilege gets this answer
  // for a mistyped destination of their own too.
  if (!game.accounts.player_has_privileges(caller, "bring")) {
    return fail_with("You don't have permission to teleport other players (missing bring privilege)");
  }

  TextScanner scanner(parameters);
  const PlayerHandle player = game.players.find_online_player(scanner.take_word());
  const std::optional<Destination> destination = read_destination(game, scanner.rest());
  if (player && destination) return teleport_other(player, *destination);

  return fail_with("Invalid parameters (\"{}\") or player not found (see /help teleport)", parameters);
}

CommandResult go_to_spawn(Game& game, std::string_view caller, std::string_view) {
  const PlayerHandle player = game.players.find_online_player(caller);
  if (!player) return CommandResult::failure();

  const std::optional<Vec3> spawn = game.settings.setting_position(static_spawn_setting);
  if (!spawn) return fail_with("The spawn point is not set!");
  if (!position_usable(*spawn)) return out_of_bounds();

  player.obj_place_at(*spawn);
  return answer_with("Teleporting to spawn...");
}

CommandResult set_spawn(Game& game, std::string_view caller, std::string_view) {
  const PlayerHandle player = game.players.find_online_player(caller);
  if (!player) return CommandResult::failure();

  // The rounded text is what gets stored, so a later return to spawn can land slightly off the
  // spot where the caller stood.
  const std::string position = rounded_position(player.obj_position());
  game.settings.setting_put(static_spawn_setting, position);
  return answer_with("The spawn point are set to {}", position);
}

}  // namespace

void define_teleport_commands(ChatCommands& commands) {
  // The privilege listed here is enough for moving oneself. Whether "bring" is needed too depends
  // on the parameters, so the handler checks that itself.
  commands.define_chat_command("teleport", {"<X>,<Y>,<Z> | <to_name> | (<name> <X>,<Y>,<Z>) | (<name> <to_name>)",
                                            "Teleport to position or player",
                                            {"teleport"},
                                            teleport});
  commands.alias_chat_command("tp", "teleport");
  commands.define_chat_command("spawn", {"", "Teleport to the spawn point", {}, go_to_spawn});
  commands.define_chat_command("setspawn",
                               {"", "Sets the spawn point to your current position", {"server"}, set_spawn});
}

}  // namespace terravox
