#include "platform/objects/physics/obstacles.hpp"

#include <algorithm>
#include <cmath>

#include "platform/map/map.hpp"
#include "platform/map/map_block.hpp"
#include "platform/map/shapes/block_shapes.hpp"

namespace terravox {
namespace {

/// How far a node's boxes count outside its cell: a fence is taller than one, and some furniture is wider.
constexpr int max_overhang = 1;
/// Wider than any rounding of a coordinate, and far narrower than the margins that physics gives its regions.
constexpr double rounding_margin = 1e-6;

bool penetrates(const Box& box, const Box& obstacle) {
  return box.grown_by(-contact_tolerance).overlaps(obstacle);
}

bool shares_span(const Box& box, const Box& obstacle, Axis axis) {
  return box.min.*axis + contact_tolerance < obstacle.max.*axis &&
         box.max.*axis - contact_tolerance > obstacle.min.*axis;
}

bool lies_in_line(const Box& box, const Box& obstacle, Axis travel) {
  return std::ranges::all_of(axes, [&](Axis axis) { return axis == travel || shares_span(box, obstacle, axis); });
}

Vec3 shortest_way_out(const Box& box, const Box& obstacle) {
  Vec3 shortest;
  double least_depth = HUGE_VAL;
  for (const Axis axis : axes) {
    for (const double shift : {obstacle.max.*axis - box.min.*axis, obstacle.min.*axis - box.max.*axis}) {
      if (std::abs(shift) >= least_depth) continue;
      least_depth = std::abs(shift);
      shortest = {};
      shortest.*axis = shift;
    }
  }
  return shortest;
}

}  // namespace

Obstacles::Obstacles(const Platform& platform, const ObjectTable& objects)
    : map_(platform.map), items_(platform.item_table), objects_(objects), node_boxes_(map_, items_) {}

void Obstacles::gather_nodes(const Box& region) {
  boxes_.clear();
  const auto traits = items_.node_traits();
  const NodeArea touched{nearest_node(region.min), nearest_node(region.max)};
  const NodePos overhang{max_overhang, max_overhang, max_overhang};
  const NodeArea within_reach{touched.min - overhang, touched.max + overhang};
  // A box that stays in its cell lies beyond the region unless the cell does not, so where no node of a block reaches
  // out of its cell, the cells around the region need no reading.
  const Box rounded_out = region.grown_by(rounding_margin);
  const NodeArea reached{nearest_node(rounded_out.min), nearest_node(rounded_out.max)};

  for_each_block(within_reach, [&](BlockPos block_pos) {
    const MapBlock* block = find_block(block_pos);
    const BlockShapes shapes = block ? shapes_in(*block, items_) : BlockShapes::cubes;
    const NodeArea& searched = shapes == BlockShapes::reaching_out   ? within_reach
                               : shapes == BlockShapes::within_cells ? reached
                                                                     : touched;

    searched.clipped_to(block_pos.area()).for_each([&](NodePos pos) {
      const NodeCell cell = block ? block->cells.at(cell_index(pos)) : NodeCell{};
      const bool is_unloaded = cell.content == CONTENT_ID_UNLOADED;
      if (!is_unloaded && !traits[cell.content].is_solid) return;

      if (!is_unloaded && !traits[cell.content].is_full_cube) {
        const Node node{&items_.type_of(cell.content), cell.param1, cell.param2};
        if (NodeBoxReader::joins_neighbours(node)) is_traced_ = false;
        node_boxes_.add_collision_boxes(pos, node, boxes_);
      } else if (touched.contains(pos)) {
        boxes_.push_back(Box::cube(0.5).moved_by(pos.center()));
      }
    });
  });
}

/// A moving body reads the same few blocks in each of its gatherings, which the map's own memory of the last block
/// found does not hold when they alternate.
const MapBlock* Obstacles::find_block(BlockPos pos) {
  for (const FoundBlock& found : found_blocks_) {
    if (found.pos == pos) return found.block;
  }
  const MapBlock* block = map_.find_block(pos);
  found_blocks_.push_back({pos, block});
  if (!block) is_traced_ = false;
  return block;
}

void Obstacles::add_bodies(const Box& region, const ObjectRecord& mover) {
  const Box& largest = objects_.largest_body();
  const Box reach{region.min - largest.max, region.max - largest.min};
  const std::optional<NodeArea> cells = objects_.body_cells_around(reach);
  if (!cells || (body_cells_ && body_cells_ != cells)) is_traced_ = false;
  body_cells_ = cells;
  objects_.for_each_body_around(reach, &mover, [&](const ObjectRecord& other) {
    if (&other == &mover || other.is_carried_body) return;
    if (other.body_box.overlaps(region)) boxes_.push_back(other.body_box);
  });
}

std::optional<double> Obstacles::first_face(const Box& box, Axis axis, double distance) const {
  std::optional<double> first;
  double least_gap = std::abs(distance);
  for (const Box& obstacle : boxes_) {
    const double face = distance > 0 ? obstacle.min.*axis : obstacle.max.*axis;
    const double gap = distance > 0 ? face - box.max.*axis : box.min.*axis - face;
    if (gap < -contact_tolerance || gap >= least_gap || !lies_in_line(box, obstacle, axis)) continue;
    least_gap = gap;
    first = face;
  }
  return first;
}

bool Obstacles::overlap(const Box& box) const {
  return std::ranges::any_of(boxes_, [&](const Box& obstacle) { return penetrates(box, obstacle); });
}

Vec3 Obstacles::way_out(const Box& box, double max_depth) const {
  Vec3 total;
  for (const Box& obstacle : boxes_) {
    const Box current = box.moved_by(total);
    if (!penetrates(current, obstacle)) continue;

    const Vec3 shift = shortest_way_out(current, obstacle);
    if (vector::length(total + shift) <= max_depth && !enters_another(current, current.moved_by(shift))) total += shift;
  }
  return total;
}

bool Obstacles::enters_another(const Box& from, const Box& to) const {
  return std::ranges::any_of(
      boxes_, [&](const Box& obstacle) { return penetrates(to, obstacle) && !penetrates(from, obstacle); });
}

}  // namespace terravox
