/*
 * Packs a wire's joins into one byte and derives its id, rules and boxes from it. Bits 0 to 3 are
 * the flat joins and bits 4 to 7 the rising ones, both in the order +x, +z, -x, -z. The offset and
 * box tables and direction_of share that order, so a change to one must be made in all. The id is
 * also part of the node names, so reordering bits renames the wires.
 */
#include "mods/mechanisms/voltics_wires/wire_shape.hpp"

#include <array>

namespace terravox {
namespace {

constexpr int bit_count = 2 * wire_direction_count;
constexpr unsigned shape_numbers = 1U << bit_count;

constexpr std::array<NodePos, wire_direction_count> direction_offsets{{{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}}};

constexpr double sixteenth = 1.0 / 16;
/// A rising strip ends just above the top of the node it climbs.
constexpr double rising_top = 0.4999 + sixteenth;

constexpr Box centre_box = Box::in_sixteenths(-1, -8, -1, 1, -7, 1);
// Wider than the strips and half a sixteenth higher, so it stands out at a corner.
constexpr Box corner_bump = Box::in_sixteenths(-2, -8, -2, 2, -6.5, 2);
constexpr Box straight_box = Box::in_sixteenths(-8, -8, -1, 8, -7, 1);
constexpr std::array<Box, wire_direction_count> flat_boxes{
    Box::in_sixteenths(1, -8, -1, 8, -7, 1),
    Box::in_sixteenths(-1, -8, 1, 1, -7, 8),
    Box::in_sixteenths(-8, -8, -1, -1, -7, 1),
    Box::in_sixteenths(-1, -8, -8, 1, -7, -1),
};

// A strip one sixteenth thick up the far face of the wire's own node, starting on top of the flat
// strip. The table's upper end of 0 is always replaced by rising_top.
Box rising_box(int direction) {
  constexpr std::array<Box, wire_direction_count> low_boxes{
      Box::in_sixteenths(7, -7, -1, 8, 0, 1),
      Box::in_sixteenths(-1, -7, 7, 1, 0, 8),
      Box::in_sixteenths(-8, -7, -1, -7, 0, 1),
      Box::in_sixteenths(-1, -7, -8, 1, 0, -7),
  };
  Box box = low_boxes[direction];
  box.max.y = rising_top;
  return box;
}

}  // namespace

std::vector<WireShape> WireShape::all() {
  std::vector<WireShape> shapes;
  for (unsigned number = 0; number < shape_numbers; ++number) {
    const WireShape shape(static_cast<std::uint8_t>(number));
    bool is_possible = true;
    for (int direction = 0; direction < wire_direction_count; ++direction) {
      // Number 16 rises towards +x without running flat there and is left out; 17 has both bits
      // and stays. Each direction is thus absent, flat, or flat and rising, which gives 3 * 3 * 3
      // * 3 = 81 shapes.
      if (shape.is_rising(direction) && !shape.is_flat(direction)) is_possible = false;
    }
    if (is_possible) shapes.push_back(shape);
  }
  return shapes;
}

// Height is ignored, so (1, -1, 0) and (1, 1, 0) both give 0.
int WireShape::direction_of(NodePos offset) {
  if (offset.x == 1) return 0;
  if (offset.z == 1) return 1;
  if (offset.x == -1) return 2;
  if (offset.z == -1) return 3;
  return -1;
}

// The direction must be 0 to 3, as it is used as a shift; the -1 of direction_of must not get
// here. Joining twice changes nothing. A rising join towards +z sets bits 1 and 5, which makes the
// id "01000100".
void WireShape::join(int direction, bool rising) {
  bits_ |= static_cast<std::uint8_t>(1U << direction);
  if (rising) bits_ |= static_cast<std::uint8_t>(1U << (direction + wire_direction_count));
}

std::string WireShape::id() const {
  std::string id;
  // The lowest bit comes first, the reverse of the usual binary notation.
  for (int bit = 0; bit < bit_count; ++bit) id += (bits_ >> bit & 1) != 0 ? '1' : '0';
  return id;
}

FlatRules WireShape::rules() const {
  FlatRules rules;
  for (int direction = 0; direction < wire_direction_count; ++direction) {
    if (is_flat(direction)) rules.push_back({direction_offsets[direction]});
  }
  for (int direction = 0; direction < wire_direction_count; ++direction) {
    // Each flat join also reaches one node down, where a wire may rise to this one.
    if (is_flat(direction)) rules.push_back({direction_offsets[direction] + NodePos{0, -1, 0}});
  }
  for (int direction = 0; direction < wire_direction_count; ++direction) {
    if (is_rising(direction)) rules.push_back({direction_offsets[direction] + NodePos{0, 1, 0}});
  }
  return rules;
}

NodeBoxes WireShape::boxes() const {
  // The lone wire shows a full strip along x, although its rules are empty.
  if (bits_ == 0) return NodeBoxes::fixed({straight_box});

  std::vector<Box> boxes{centre_box};
  for (int direction = 0; direction < wire_direction_count; ++direction) {
    if (is_flat(direction)) boxes.push_back(flat_boxes[direction]);
  }
  for (int direction = 0; direction < wire_direction_count; ++direction) {
    if (is_rising(direction)) boxes.push_back(rising_box(direction));
  }
  // Two flat joins side by side, such as +x with +z, turn a corner.
  for (int direction = 0; direction < wire_direction_count; ++direction) {
    // Wraps round so that -z is also paired with +x. Opposite joins such as +x and -x make no
    // corner, and one bump at the centre serves for several corners.
    const int next = (direction + 1) % wire_direction_count;
    if (is_flat(direction) && is_flat(next)) {
      boxes.push_back(corner_bump);
      break;
    }
  }
  return NodeBoxes::fixed(std::move(boxes));
}

}  // namespace terravox
