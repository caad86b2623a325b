#pragma once

#include <optional>
#include <string_view>

#include "mods/protocols/rotation.hpp"
#include "platform/map/node.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// One kind of piston and the names of its three node types.
struct PistonSpec {
  std::string_view offname;
  std::string_view onname;
  std::string_view pusher;
  /// A sticky piston pulls back the node in front of its pusher.
  bool sticky = false;
};

inline constexpr PistonSpec piston_specs[] = {
    {"voltics_pistons:piston_normal_off", "voltics_pistons:piston_normal_on", "voltics_pistons:piston_pusher_normal"},
    {"voltics_pistons:piston_sticky_off", "voltics_pistons:piston_sticky_on", "voltics_pistons:piston_pusher_sticky",
     true},
};

/// Which of a kind's node types a name is looked up as.
enum class PistonPart { retracted, extended, pusher };

/// The kind whose node of that part bears the name; null for any other name.
const PistonSpec* piston_spec_of(std::string_view name, PistonPart part);

/// The side that a piston pushes towards and its pusher stands on, turned with the facing. Nothing for a facing
/// that has no direction.
std::optional<NodePos> piston_front(Node node);

/// The facing after a turn by the pistons' own table: a face turn goes about the pushing axis, an axis turn to the
/// next pushing direction. A facing that the table lacks stays.
int rotate_piston_facing(int facing, RotateMode mode);

/// The facing of a piston placed with facing 0 to 3, when its placer looked steeply up or down; nothing otherwise.
/// Looking down it pushes up.
std::optional<int> piston_facing_for_pitch(int placed_facing, double pitch_degrees);

}  // namespace terravox
