#pragma once

#include <optional>
#include <string_view>

#include "platform/players/player_handle.hpp"

namespace terravox {

/// One of a player's movement factors, by name and by member.
struct MovementFactorKind {
  std::string_view name;
  std::optional<double> MovementFactorChange::*member;
};

inline constexpr MovementFactorKind speed_factor{"speed", &MovementFactorChange::speed};
inline constexpr MovementFactorKind jump_factor{"jump", &MovementFactorChange::jump};
inline constexpr MovementFactorKind gravity_factor{"gravity", &MovementFactorChange::gravity};

/// What a mod offers that combines the movement factors of several sources. The game itself has none.
class PlayerPhysics {
 public:
  virtual ~PlayerPhysics() = default;

  virtual void add_physics_factor(PlayerHandle player, std::string_view factor, std::string_view source,
                                  double value) = 0;
  virtual void remove_physics_factor(PlayerHandle player, std::string_view factor, std::string_view source) = 0;
};

}  // namespace terravox
