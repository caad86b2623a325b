/*
 * Sets, removes and visits homes for both the chat commands and the menu, which meet in `set` and
 * `go`. Both first check that the player is there and has the privilege, then branch into the
 * private or the public case, and report in chat. Homes are kept in attributes of their owner.
 * Descriptions of public homes travel and are stored in escaped form, so each caller of `set` must
 * escape what the player typed: the command does it here, the menu before it calls.
 */
#include "mods/player/sethome/sethome.hpp"

#include <algorithm>

#include "builtin/game/accounts/accounts.hpp"
#include "builtin/game/commands/chat_commands.hpp"
#include "builtin/game/operations.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/player/player_api/player_api.hpp"
#include "mods/player/sethome/safe_spot.hpp"
#include "mods/player/sethome/stored_homes.hpp"
#include "platform/map/block_pos.hpp"
#include "platform/players/chat.hpp"
#include "platform/players/players.hpp"
#include "support/text/color.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

constexpr std::string_view success_color = "limegreen";
constexpr std::string_view failure_color = "red";

/// Where the description begins in a parameter that names a public home, however the words before it are put.
std::optional<std::size_t> find_description(std::string_view param) {
  // In "public name Mill" the description starts at byte 12. A bare "public name" has only 11
  // bytes, and `min` keeps the start at its end, as `substr` throws beyond that. Plain "public"
  // has no description at all.
  if (!text_contains(param, "public") || !text_contains(param, "name")) return std::nullopt;
  return std::min(param.size(), std::string_view("public name ").size());
}

// Escapes the description alone. Without one the start is the end of the text, so "public delete"
// passes unchanged and still matches the exact comparison in `set`.
std::string with_escaped_description(std::string_view param) {
  const std::size_t start = find_description(param).value_or(param.size());
  return std::string(param.substr(0, start)) + escape_form_text(param.substr(start));
}

bool is_off_feet(std::string_view animation) {
  return animation == "sit" || animation == "lay" || animation == "ride";
}

}  // namespace

// The menu gets a reference to this object before it is complete, and only stores it. The commands
// are defined last, when all that they use exists.
SetHome::SetHome(Game& game, const DefaultMod& base, const PlayerApi& bodies)
    : game_(game),
      bodies_(bodies),
      translate_(game.tongulib.translator_for("sethome")),
      menu_(game, *this, base, bodies) {
  define_commands();
}

void SetHome::define_commands() {
  const auto set_home = [this](Game& game, std::string_view caller, std::string_view param) {
    // A caller who is not online gives an empty handle, which `may_use_homes` turns into a plain
    // failure.
    return CommandResult{.succeeded = set(game.players.find_online_player(caller), with_escaped_description(param))};
  };
  game_.commands.define_chat_command("sethome",
                                     {.command_syntax = "[public] | [public delete] | [public name <HomeName>]",
                                      .command_summary = translate_("Set your Private or Public Home point"),
                                      .command_privileges = {"interact"},
                                      .command_fn = set_home});

  const auto go_home = [this](Game& game, std::string_view caller, std::string_view owner) {
    if (go(game.players.find_online_player(caller), owner)) return CommandResult::success();
    // With an owner named, `go` has already told the player the reason, so nothing is added.
    // Without one, the hint says how to get a home.
    if (!owner.empty()) return CommandResult::failure();
    return CommandResult::failure(color_text(failure_color, translate_("Set a Home position using \"/sethome\"")));
  };
  game_.commands.define_chat_command(
      "home", {.command_syntax = translate_("[<PlayerName>]"),
               .command_summary = translate_("Teleport you to your Private or Public Home point"),
               .command_privileges = {"interact"},
               .command_fn = go_home});

  const auto show_menu = [this](Game& game, std::string_view caller, std::string_view /*param*/) {
    gui(game.players.find_online_player(caller));
    return CommandResult::success();
  };
  game_.commands.define_chat_command("homes", {.command_summary = "Home GUI", .command_fn = show_menu});
}

// The order of the tests matters. "public delete" also contains "public", so it must be recognised
// before the looser test, which would set a public home instead of removing it.
bool SetHome::set(PlayerHandle player, std::string_view param) {
  if (!may_use_homes(player)) return false;
  if (!position_usable(player.obj_position())) return refuse(player, translate_("Home position is not set!"));

  if (param.empty()) {
    write_home(player, private_home_key);
    confirm(player, translate_("Home position set!"));
    return true;
  }
  if (param == "public delete") {
    player.player_attr_write(public_home_key, "");
    warn(player, translate_("Public Home position deleted!"));
    return true;
  }
  if (text_contains(param, "public")) return set_public_home(player, param);
  return refuse(player, translate_("Wrong parameter! Please, check input"));
}

bool SetHome::set_public_home(PlayerHandle player, std::string_view param) {
  const std::string& name = player.player_login_name();
  const NodePos feet = nearest_node(player.obj_position());
  // Public homes have stricter terms than private ones, which take any usable position. The
  // protection is asked for this player's name.
  if (game_.operations.position_protected(feet, name) || !suits_public_home(game_.map, feet)) {
    return refuse(player, translate_("You cannot set Public Home on this place!"));
  }

  const std::optional<std::size_t> start = find_description(param);
  // Written only after the checks, so a refusal leaves the earlier public home and its description
  // as they were.
  write_home(player, public_home_key);
  player.player_attr_write(public_home_description_key,
                           start ? std::string(param.substr(*start)) : escape_form_text(translate_("My Home")));
  confirm(player, translate_("Public Home position set!"));
  confirm(player, translate_("Other players can teleport to you using \"/home @1\"", name));
  return true;
}

bool SetHome::go(PlayerHandle player, std::string_view public_owner) {
  if (!may_use_homes(player)) return false;
  if (!public_owner.empty()) return go_to_public_home(player, public_owner);

  const std::optional<Vec3> home = read_home(player, private_home_key);
  if (!home) return refuse(player, translate_("Home position is not set!"));

  teleport(player, *home, translate_("Teleported to Home!"));
  return true;
}

// The owner must be online because the home is read from the owner's player object. Each refusal
// names its own reason, and the visitor has not been moved by then.
bool SetHome::go_to_public_home(PlayerHandle player, std::string_view owner_name) {
  const PlayerHandle owner = game_.players.find_online_player(owner_name);
  if (!owner) return refuse(player, translate_("Player \"@1\" is not in the game!", owner_name));

  const std::optional<Vec3> home = read_home(owner, public_home_key);
  if (!home) return refuse(player, translate_("Player \"@1\" haven't public Home!", owner_name));

  // The ground may have changed since the home was set, so it is examined on each visit and the
  // visitor may land beside the home. A private home is used exactly as stored.
  const std::optional<Vec3> spot = find_arrival_spot(game_, *home);
  if (!spot) return refuse(player, translate_("Teleportation to this Home is unsafe!"));

  teleport(player, *spot, translate_("Teleported to \"@1\" Home!", owner_name));
  return true;
}

// Sitting, lying or riding players are told to stand up and stay where they are. The callers do
// not learn of this, so `go` still reports success and the command adds no hint about a missing
// home.
void SetHome::teleport(PlayerHandle player, Vec3 destination, std::string_view arrival_line) {
  if (is_off_feet(bodies_.get_animation(player).animation)) {
    warn(player, translate_("You should stand to teleport!"));
    return;
  }
  player.obj_place_at(destination);
  confirm(player, arrival_line);
}

// The handle is tested first, since the name can only be asked of a player who is there.
bool SetHome::may_use_homes(PlayerHandle player) const {
  return player && game_.accounts.player_has_privileges(player.player_login_name(), "interact");
}

void SetHome::confirm(PlayerHandle player, std::string_view line) {
  game_.chat.send_chat_to(player.player_login_name(), color_text(success_color, line));
}

void SetHome::warn(PlayerHandle player, std::string_view line) {
  game_.chat.send_chat_to(player.player_login_name(), color_text(failure_color, line));
}

// Lets a check report and leave in one statement, as in `return refuse(...)`.
bool SetHome::refuse(PlayerHandle player, std::string_view line) {
  warn(player, line);
  return false;
}

}  // namespace terravox
