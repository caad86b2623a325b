#pragma once

#include <string>

#include "builtin/game.hpp"
#include "builtin/game/players/per_player.hpp"
#include "builtin/tongulib/translator.hpp"
#include "mods/mobs/mobs/mob.hpp"
#include "platform/forms/form_fields.hpp"

namespace terravox {

class DefaultMod;

/// The window in which an owner puts tack on their horse, renames it and chooses how it steers. The horse stands
/// while it is open.
class HorseMenu {
 public:
  HorseMenu(Game& game, const DefaultMod& base, const Translator& S);
  HorseMenu(const HorseMenu&) = delete;
  HorseMenu& operator=(const HorseMenu&) = delete;

  void open(PlayerHandle player, Mob& horse);

 private:
  void show(PlayerHandle player, Mob& horse);
  void close(PlayerHandle player);
  bool handle_input(PlayerHandle player, const FormFields& fields);
  /// Null when the player has no menu open, or its horse is gone.
  Mob* open_horse(PlayerHandle player);

  Game& game_;
  const DefaultMod& base_;
  const Translator& S_;
  PerPlayer<ObjectHandle> horses_;
};

}  // namespace terravox
