#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mods/protocols/circuit_spec.hpp"
#include "platform/items/definitions/node_look.hpp"

namespace terravox {

/// The four ways a wire runs from its node, in the order of its id: +x, +z, -x, -z.
inline constexpr int wire_direction_count = 4;

/// Which neighbours a wire joins: in each direction flat along the floor, and perhaps also rising up the side of the
/// next node to one a node higher. The shape fixes both what the wire shows and what it conducts.
class WireShape {
 public:
  /// The lone wire, which joins nothing.
  constexpr WireShape() = default;

  /// Every shape, in the order in which they are registered.
  static std::vector<WireShape> all();
  /// The direction of an offset by its x and z alone; -1 for one straight up or down.
  static int direction_of(NodePos offset);

  bool is_flat(int direction) const { return (bits_ >> direction & 1) != 0; }
  bool is_rising(int direction) const { return (bits_ >> (direction + wire_direction_count) & 1) != 0; }
  /// A rising join always runs flat too.
  void join(int direction, bool rising);

  /// Eight characters "1" or "0": flat towards +x, +z, -x, -z, then rising towards the same.
  std::string id() const;
  /// Flat joins, then the same one node down, then the rising joins one node up. Empty for the lone wire.
  FlatRules rules() const;
  /// A strip on the floor towards each join, with a bump where it turns a corner.
  NodeBoxes boxes() const;

  friend bool operator==(const WireShape&, const WireShape&) = default;

 private:
  explicit constexpr WireShape(std::uint8_t bits) : bits_(bits) {}

  std::uint8_t bits_ = 0;
};

}  // namespace terravox
