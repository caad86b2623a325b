#pragma once

#include <string_view>

#include "builtin/game.hpp"
#include "mods/player/sethome/home_menu.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {

class DefaultMod;
class PlayerApi;
class Translator;

/// Each player's private home, and a public one that others can visit while its owner is online.
/// `set` and `go` do nothing for a player without "interact"; otherwise they tell the player how it went.
class SetHome {
 public:
  SetHome(Game& game, const DefaultMod& base, const PlayerApi& bodies);
  /// Its commands refer to it.
  SetHome(const SetHome&) = delete;
  SetHome& operator=(const SetHome&) = delete;

  /// Makes the place where the player stands the private home, or with "public" or "public name <escaped text>" the
  /// public one. "public delete" removes that.
  bool set(PlayerHandle player, std::string_view param = {});
  /// Teleports to the player's private home, or to the public home of that owner.
  /// It is also true when the player only has to stand up first.
  bool go(PlayerHandle player, std::string_view public_owner = {});
  /// Shows the home menu.
  void gui(PlayerHandle player) { menu_.show(player); }

 private:
  void define_commands();
  bool may_use_homes(PlayerHandle player) const;
  bool set_public_home(PlayerHandle player, std::string_view param);
  bool go_to_public_home(PlayerHandle player, std::string_view owner_name);
  void teleport(PlayerHandle player, Vec3 destination, std::string_view arrival_line);
  void confirm(PlayerHandle player, std::string_view line);
  void warn(PlayerHandle player, std::string_view line);
  /// Warns, and gives false.
  bool refuse(PlayerHandle player, std::string_view line);

  Game& game_;
  const PlayerApi& bodies_;
  const Translator& translate_;
  HomeMenu menu_;
};

}  // namespace terravox
