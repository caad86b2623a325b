#include <array>
#include <cstdlib>

#include "mods/mechanisms/voltics_mvps/movable_stacks.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/entity.hpp"
#include "platform/objects/objects.hpp"

namespace terravox {
namespace {

/// A little more than half a node beside the stack, so that what stands on it or leans against it is caught.
constexpr double side_reach = 0.51;

using Coordinates = std::array<double, 3>;

Coordinates coordinates(Vec3 v) {
  return {v.x, v.y, v.z};
}

Coordinates coordinates(NodePos pos) {
  return coordinates(pos.center());
}

/// The one axis along which a push or pull goes.
int axis_of(NodePos dir) {
  if (dir.x != 0) return 0;
  return dir.y != 0 ? 1 : 2;
}

/// The cells of the stack along its axis and half a node around them, and a little more than half a node across.
struct Window {
  Coordinates low;
  Coordinates high;

  bool reaches_into(const Box& box) const {
    const Coordinates box_low = coordinates(box.min);
    const Coordinates box_high = coordinates(box.max);
    for (int axis = 0; axis < 3; ++axis) {
      if (box_low[axis] > high[axis] || box_high[axis] < low[axis]) return false;
    }
    return true;
  }
};

Window stack_window(NodePos pos, int axis, int sign, double length, double movefactor) {
  Window window;
  const Coordinates start = coordinates(pos);
  for (int other = 0; other < 3; ++other) {
    window.low[other] = start[other] - side_reach;
    window.high[other] = start[other] + side_reach;
  }
  const double back = start[axis] - 0.5 * sign;
  const double front = start[axis] + (length + 0.5 * movefactor) * sign;
  window.low[axis] = std::min(back, front);
  window.high[axis] = std::max(back, front);
  return window;
}

}  // namespace

void MovableStacks::mvps_move_objects(NodePos pos, NodePos dir, std::span<const StackEntry> nodestack,
                                      double movefactor) {
  const int axis = axis_of(dir);
  const int sign = coordinates(dir)[axis] > 0 ? 1 : -1;
  const auto length = static_cast<double>(nodestack.size());
  const Window window = stack_window(pos, axis, sign, length, movefactor);
  const Vec3 shift = dir.center() * movefactor;

  for (const ObjectHandle& object : game_.objects.nearby_objects(pos.center(), length + 1)) {
    const Vec3 position = object.obj_position();
    if (!window.reaches_into(object.obj_properties().ent_collision_box.moved_by(position))) continue;

    const Entity* entity = object.obj_entity_table();
    if (!object.obj_is_player() && (!entity || is_mvps_unmov(entity->registered_name()))) continue;

    const Vec3 target = position + shift;
    const Node at_target = game_.map.read_node(nearest_node(target));
    const double offset = sign * (coordinates(position)[axis] - coordinates(pos)[axis]);
    const bool stood_in_stack = offset >= 0 && offset <= length - 0.5;
    if ((at_target.definition() && !at_target.traits().is_solid) || stood_in_stack) object.obj_shift_to(target);
  }
}

}  // namespace terravox
