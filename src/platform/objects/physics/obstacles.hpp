#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/map/shapes/node_boxes.hpp"
#include "platform/objects/object_table.hpp"

namespace terravox {

/// One coordinate of a vector, so that one function can move a box along x, y or z.
using Axis = double Vec3::*;

inline constexpr std::array<Axis, 3> axes{&Vec3::x, &Vec3::y, &Vec3::z};

/// Boxes that overlap by less than this only touch. It takes up the rounding in a resting body's position.
inline constexpr double contact_tolerance = 1e-7;

/// The solid boxes in one small region, and how far a box can go among them. Its memory is kept between gatherings.
class Obstacles {
 public:
  /// A block that a move read; null where none is loaded.
  struct FoundBlock {
    BlockPos pos;
    const MapBlock* block;
  };

  Obstacles(const Platform& platform, const ObjectTable& objects);

  /// Before the gatherings of one body's move, with the block that it is in.
  void begin_move(BlockPos home, const MapBlock* block) {
    found_blocks_.assign(1, {home, block});
    body_cells_.reset();
    is_traced_ = true;
  }
  /// Starts over with the nodes that reach into the region. Unloaded cells are solid.
  void gather_nodes(const Box& region);
  /// Adds the other bodies that stop this one.
  void add_bodies(const Box& region, const ObjectRecord& mover);

  /// The coordinate of the first face that the box meets within that signed distance.
  /// What the box is inside of already does not stop it, so a buried body can get out.
  std::optional<double> first_face(const Box& box, Axis axis, double distance) const;

  bool overlap(const Box& box) const;
  /// The shift that takes the box out of what it has sunk into by no more than `max_depth`, and into nothing new.
  Vec3 way_out(const Box& box, double max_depth) const;

  /// Whether all that this move's gatherings read lies in its found blocks, all loaded, and in its cells of bodies:
  /// no node that it took depends on its neighbours, and its searches for bodies were narrow and alike.
  bool is_traced() const { return is_traced_; }
  const std::vector<FoundBlock>& found_blocks() const { return found_blocks_; }
  /// The cells of the bodies' grid that this move searched; nothing when it searched none.
  const std::optional<NodeArea>& body_cells() const { return body_cells_; }

 private:
  const MapBlock* find_block(BlockPos pos);
  bool enters_another(const Box& from, const Box& to) const;

  const Map& map_;
  const ItemTable& items_;
  const ObjectTable& objects_;
  NodeBoxReader node_boxes_;
  std::vector<Box> boxes_;
  /// The blocks of one move. No block is unloaded meanwhile, since physics runs no handler.
  std::vector<FoundBlock> found_blocks_;
  std::optional<NodeArea> body_cells_;
  bool is_traced_ = true;
};

}  // namespace terravox
