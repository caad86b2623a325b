/*
 * Turns a node's definition and second byte into the boxes that a body collides with, and appends
 * them to the caller's list. The boxes in a definition lie around the cell's centre, so each is
 * first turned or mounted and then moved to the node's position. Joining nodes also read their
 * four horizontal neighbours from the map, and get an arm only where both sides agree.
 */
#include "platform/map/shapes/node_boxes.hpp"

#include <algorithm>

#include "platform/items/definitions/node_type_def.hpp"
#include "platform/map/map.hpp"
#include "platform/map/shapes/orientation.hpp"

namespace terravox {
namespace {

struct Arm {
  NodeSide side;
  std::vector<Box> NodeBoxes::*boxes;
};

constexpr Arm arms[] = {
    {NodeSide::front, &NodeBoxes::joined_front_box},
    {NodeSide::left, &NodeBoxes::joined_left_box},
    {NodeSide::back, &NodeBoxes::joined_back_box},
    {NodeSide::right, &NodeBoxes::joined_right_box},
};

// Points out of the unturned node, so `front` is -z and `right` is +x. The enum's value is the
// index, so the table must change along with the enum.
NodePos direction_of(NodeSide side) {
  // In the order of `NodeSide`.
  constexpr NodePos directions[] = {{0, 1, 0}, {0, -1, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 0, 1}, {1, 0, 0}};
  return directions[static_cast<int>(side)];
}

// `direction` points from this node to the one that wants to join. An unturned neighbour on the +x
// side is asked with -x, and accepts if it lists `left`. A node that lists no sides accepts from
// everywhere.
bool accepts_join_from(Node node, NodePos direction) {
  if (!node.definition() || node.definition()->join_sides.empty()) return true;

  const Orientation orientation = Orientation::of(node);
  return std::ranges::any_of(node.definition()->join_sides, [&](NodeSide side) {
    return orientation.turn(direction_of(side).center()) == direction.center();
  });
}

/// Null for a node that collides as its whole cell.
const NodeBoxes* collision_shape_of(Node node) {
  const NodeTypeDef* definition = node.definition();
  if (!definition) return nullptr;
  if (definition->collide_boxes) return &*definition->collide_boxes;
  return definition->shape_boxes ? &*definition->shape_boxes : nullptr;
}

// For a wall on the +x side, forward becomes -z and sideways -x, so a box lying at -x ends up at
// +x.
Box wall_box_of(Node node, const NodeBoxes& shape) {
  if (!is_wall_mounted(node)) return shape.wall_bottom_box.sorted();

  const NodePos support = mounted_towards(node);
  if (support.y != 0) return (support.y > 0 ? shape.wall_top_box : shape.wall_bottom_box).sorted();

  // The turn about the vertical axis that takes -x to the wall.
  return Orientation{.forward = {support.z, 0, -support.x}}.turn(shape.wall_side_box);
}

void add_turned(const std::vector<Box>& shape, Orientation orientation, NodePos pos, std::vector<Box>& boxes) {
  for (const Box& box : shape) boxes.push_back(orientation.turn(box).moved_by(pos.center()));
}

}  // namespace

NodeBoxReader::NodeBoxReader(const Map& map, const ItemTable& items)
    : map_(map), join_matchers_(items, [&items](const ItemType& type) {
        return std::make_shared<const NodeMatcher>(items, type.node->joins_with);
      }) {}

void NodeBoxReader::add_collision_boxes(NodePos pos, Node node, std::vector<Box>& boxes) const {
  if (!node.traits().is_solid) return;

  // A node without a shape of its own falls through to the full cube, so unknown solid nodes still
  // block.
  const NodeBoxes* shape = collision_shape_of(node);
  switch (shape ? shape->box_kind : BoxKind::full_cube) {
    case BoxKind::full_cube:
      boxes.push_back(Box::cube(0.5).moved_by(pos.center()));
      break;
    case BoxKind::fixed_set:
      add_turned(shape->fixed_boxes, Orientation::of(node), pos, boxes);
      break;
    case BoxKind::joining_set:
      add_turned(shape->fixed_boxes, {}, pos, boxes);
      add_arms(pos, node, *shape, boxes);
      break;
    case BoxKind::wall_set:
      boxes.push_back(wall_box_of(node, *shape).moved_by(pos.center()));
      break;
  }
}

bool NodeBoxReader::joins_neighbours(Node node) {
  const NodeBoxes* shape = collision_shape_of(node);
  return shape && shape->box_kind == BoxKind::joining_set;
}

// Joining is judged for this node alone: it may reach for a neighbour that does not reach back.
void NodeBoxReader::add_arms(NodePos pos, Node node, const NodeBoxes& shape, std::vector<Box>& boxes) const {
  const auto joins_with = join_matchers_.of(*node.type);
  for (const Arm& arm : arms) {
    const NodePos direction = direction_of(arm.side);
    const Node neighbor = map_.read_node(pos + direction);
    if (joins_with->matches(neighbor) && accepts_join_from(neighbor, -direction)) {
      add_turned(shape.*arm.boxes, {}, pos, boxes);
    }
  }
}

}  // namespace terravox
