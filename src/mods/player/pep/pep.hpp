#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "builtin/game.hpp"
#include "builtin/game/players/per_player.hpp"
#include "support/name_map.hpp"

namespace terravox {

class PlayerEffects;
class PlayerPhysics;
struct MovementFactorKind;
struct PlayerEffectType;

/// A potion. Its two texts are translated when it is registered.
struct PotionDef {
  /// The item is "pep:<basename>".
  std::string basename;
  std::string contentstring;
  std::string longdesc;
  /// Empty for a potion that does nothing.
  std::string effect_type;
  /// Seconds, or the repetitions of a repeating effect.
  double duration = 0;
  /// The ingredients in any order; none for a potion that cannot be crafted.
  std::vector<std::string> recipe;
};

/// Potions: items that start a timed effect on whoever drinks them or is hit by them.
class Pep {
 public:
  /// Without `playerphysics`, a potion sets a movement factor outright, and the last writer wins.
  Pep(Game& game, PlayerEffects& effects, PlayerPhysics* playerphysics = nullptr);
  /// Its handlers refer to it.
  Pep(const Pep&) = delete;
  Pep& operator=(const Pep&) = delete;

  void register_potion(const PotionDef& definition);

  /// The names of the players whom creatures cannot see. Leaving the game does not take a name off.
  const NameSet& invisibility() const { return invisibility_; }
  /// While nobody is invisible this does not even look at the object.
  bool is_invisible(ObjectHandle object) const {
    return !invisibility_.empty() && invisibility_.contains(object.as_player().player_login_name());
  }

  /// The names of the players who dig without lifting a finger. Leaving the game does not take a name off.
  const NameSet& moles() const { return moles_; }
  /// Digs the two nodes in front of an online player.
  void moledig(std::string_view playername);

 private:
  void define_potions();
  PlayerEffectType movement_effect(const MovementFactorKind& kind, double factor) const;
  PlayerEffectType night_vision_effect();
  PlayerEffectType invisibility_effect();
  PlayerEffectType autodig_effect();
  void step_moles(double seconds);

  Game& game_;
  PlayerEffects& effects_;
  PlayerPhysics* playerphysics_;
  NameSet invisibility_;
  NameSet moles_;
  double seconds_since_moledig_ = 0;
  PerPlayer<HudId> dark_overlays_;
};

}  // namespace terravox
