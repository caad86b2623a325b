/*
 * Finds the way a cart takes from one rail node to the next. `check_front_up_down` looks for a
 * rail one step away, `get_rail_direction` tries the possible ways in order of preference, and
 * `pathfinder` repeats that choice to learn where a fast cart should have come to. The track keeps
 * no state of a cart: the branch taken is returned, and the caller passes it in again at the next
 * choice.
 */
#include "mods/mechanisms/carts/rail_track.hpp"

#include <algorithm>
#include <cmath>

#include "builtin/game/items/item_registry.hpp"
#include "platform/items/item_table.hpp"
#include "platform/map/block_pos.hpp"
#include "platform/map/blocks/bulk_map_buffer.hpp"
#include "platform/map/map.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

struct Sides {
  RailDirection left = no_way;
  RailDirection right = no_way;
};

/// Left and right of a way along one axis. Sides are always level.
Sides sides_of(RailDirection dir) {
  // The way {0, 0, 1} has {-1, 0, 0} on its left and {1, 0, 0} on its right.
  if (dir.z != 0 && dir.x == 0) return {{-dir.z, 0, 0}, {dir.z, 0, 0}};
  if (dir.x != 0 && dir.z == 0) return {{0, 0, dir.x}, {0, 0, -dir.x}};
  return {};
}

}  // namespace

// The greater of the two level parts wins and a tie goes to z: {3, -1, 2} gives {1, -1, 0}.
RailDirection velocity_to_dir(Vec3 velocity) {
  if (std::abs(velocity.x) > std::abs(velocity.z)) return {sign_of(velocity.x), sign_of(velocity.y), 0};
  return {0, sign_of(velocity.y), sign_of(velocity.z)};
}

// A node that is not loaded reads as ignore, which would look like the end of the track, so its
// content is then taken from a map buffer.
Node RailTrack::read_even_unloaded(NodePos pos) const {
  const Node node = game_.map.read_node(pos);
  if (!node.is_ignore()) return node;
  // The buffer holds the whole block around the position.
  const BulkMapBuffer buffer = open_bulk_map_buffer(game_.platform, {pos, pos});
  const ContentId content = buffer.mapbuf_content_ids()[RegionIndexer(buffer.mapbuf_bounds()).index(pos)];
  // This node is made from its type alone, which is enough for the group ratings that `is_rail`
  // asks for.
  return Node{&game_.items.table().type_of(content)};
}

bool RailTrack::is_rail(NodePos pos, std::optional<int> railtype) const {
  if (!position_usable(pos.center())) return false;
  const Node node = read_even_unloaded(pos);
  if (node.rating("rail") == 0) return false;
  return !railtype || node.rating(rail_type_group) == *railtype;
}

std::optional<RailDirection> RailTrack::check_front_up_down(NodePos pos, RailDirection dir, bool check_up,
                                                            std::optional<int> railtype) const {
  // The climb of `dir` is ignored and a level rail wins. From {5, 2, 5} along x the tries are {6,
  // 2, 5}, then {6, 3, 5} if allowed, then {6, 1, 5}.
  const RailDirection level{dir.x, 0, dir.z};
  if (is_rail(pos + level, railtype)) return level;
  const RailDirection rising{dir.x, 1, dir.z};
  if (check_up && is_rail(pos + rising, railtype)) return rising;
  const RailDirection falling{dir.x, -1, dir.z};
  if (is_rail(pos + falling, railtype)) return falling;
  return std::nullopt;
}

RailChoice RailTrack::get_rail_direction(NodePos pos, RailDirection dir, const std::optional<PlayerControls>& controls,
                                         std::optional<RailSwitch> old_switch, std::optional<int> railtype) const {
  // The usual order is the driver's keys, straight on, left, right and back. On a slope with a
  // driver, straight on comes before the keys, so a key cannot turn the cart off while the slope
  // goes on.
  const auto [left, right] = sides_of(dir);
  const bool slope_first = controls && dir.y != 0;
  bool left_closed = false;
  bool right_closed = false;

  if (slope_first) {
    if (const auto way = check_front_up_down(pos, dir, true, railtype)) return {*way, std::nullopt};
  }
  if (controls) {
    // A branch just taken by key stays closed for this whole choice, so the cart does not turn twice.
    left_closed = old_switch == RailSwitch::left;
    right_closed = old_switch == RailSwitch::right;
    if (controls->left && !left_closed) {
      if (const auto way = check_front_up_down(pos, left, false, railtype)) return {*way, RailSwitch::left};
      left_closed = true;
    }
    if (controls->right && !right_closed) {
      if (const auto way = check_front_up_down(pos, right, false, railtype)) return {*way, RailSwitch::right};
    }
  }
  if (!slope_first) {
    if (const auto way = check_front_up_down(pos, dir, true, railtype)) return {*way, std::nullopt};
  }
  if (!left_closed) {
    if (const auto way = check_front_up_down(pos, left, false, railtype)) return {*way, std::nullopt};
  }
  if (!right_closed) {
    if (const auto way = check_front_up_down(pos, right, false, railtype)) return {*way, std::nullopt};
  }
  // Only an empty switch allows turning back; `none` forbids it just as a taken branch does.
  if (!old_switch) {
    const RailDirection back{-dir.x, dir.y, -dir.z};
    if (const auto way = check_front_up_down(pos, back, true, railtype)) return {*way, std::nullopt};
  }
  return {no_way, std::nullopt};
}

std::optional<PathEnd> RailTrack::pathfinder(Vec3 pos, NodePos old_pos, RailDirection old_dir, double distance,
                                             const std::optional<PlayerControls>& controls,
                                             std::optional<RailSwitch> pf_switch, std::optional<int> railtype) const {
  const NodePos target = nearest_node(pos);
  // The cart is still on its last node, so there is nothing to replay. No result tells the caller
  // to keep the position.
  if (old_pos == target) return std::nullopt;

  NodePos pf_pos = old_pos;
  RailDirection pf_dir = old_dir;
  // The limit is checked before the conversion, so a huge distance cannot overflow the int. A
  // distance of 0.8 gives 1 step and 1.2 gives 2; with a limit of 3, a distance of 5 gives 3.
  const double reach = std::floor(distance + 1);
  const int steps = reach < path_distance_max_ ? std::max(1, static_cast<int>(reach)) : path_distance_max_;
  for (int step = 0; step < steps; ++step) {
    // Passing `none` rather than nothing keeps the replay from ever reversing.
    const RailChoice choice =
        get_rail_direction(pf_pos, pf_dir, controls, pf_switch.value_or(RailSwitch::none), railtype);
    pf_dir = choice.direction;
    pf_switch = choice.taken;
    // The track ends here, so the cart belongs on the last rail reached.
    if (pf_dir == no_way) return PathEnd{pf_pos, no_way};
    pf_pos = pf_pos + pf_dir;
    // The replay meets the cart, so it is on the track and needs no correction.
    if (pf_pos == target) return std::nullopt;
  }
  return PathEnd{pf_pos, pf_dir};
}

}  // namespace terravox
