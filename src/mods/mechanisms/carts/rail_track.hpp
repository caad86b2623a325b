#pragma once

#include <optional>

#include "builtin/game.hpp"
#include "platform/map/node.hpp"
#include "platform/players/player_handle.hpp"
#include "support/geometry/node_pos.hpp"
#include "support/geometry/vec3.hpp"

namespace terravox {

/// A way along the track: exactly one of x and z is 1 or -1, and y is 1 uphill, -1 downhill and 0 on the level.
/// The zero vector means there is no way on.
using RailDirection = NodePos;

inline constexpr RailDirection no_way{0, 0, 0};

/// What the previous rail node decided. Only a held key chooses a side branch; `none` is what a cart starts with.
enum class RailSwitch { none, left, right };

/// Where a cart goes next from a rail node.
struct RailChoice {
  RailDirection direction;
  /// Set only when a held key chose the branch.
  std::optional<RailSwitch> taken;
};

/// Where the replay of skipped rail nodes put the cart.
struct PathEnd {
  NodePos pos;
  RailDirection direction;
};

/// The rail type that a cart keeps to is the rating of its rails in this group.
inline constexpr char rail_type_group[] = "connect_to_raillike";

/// The dominant horizontal axis of a velocity, with the sign of its climb; ties go to z.
RailDirection velocity_to_dir(Vec3 velocity);

/// How a cart finds its way along rails. A rail type of nothing accepts every rail.
class RailTrack {
 public:
  RailTrack(Game& game, int path_distance_max) : game_(game), path_distance_max_(path_distance_max) {}

  /// Reads blocks that are not loaded rather than taking them for no rail.
  bool is_rail(NodePos pos, std::optional<int> railtype = {}) const;
  /// The first of the level, the rising (only when asked) and the falling way along `dir` that finds a rail.
  std::optional<RailDirection> check_front_up_down(NodePos pos, RailDirection dir, bool check_up,
                                                   std::optional<int> railtype) const;
  /// A cart without controls goes straight, else left, else right, else back. A driver's keys choose a branch, but
  /// on a slope only where straight on finds no rail. A branch just taken by key is not taken again on the next
  /// node, and a switch of `none` (a cart that was just placed or loaded) never reverses.
  RailChoice get_rail_direction(NodePos pos, RailDirection dir, const std::optional<PlayerControls>& controls,
                                std::optional<RailSwitch> old_switch, std::optional<int> railtype) const;
  /// Follows the track from `old_pos` for as many nodes as the cart may have passed. Nothing when the cart at `pos`
  /// is where the track leads; otherwise where it should be.
  std::optional<PathEnd> pathfinder(Vec3 pos, NodePos old_pos, RailDirection old_dir, double distance,
                                    const std::optional<PlayerControls>& controls, std::optional<RailSwitch> pf_switch,
                                    std::optional<int> railtype) const;

 private:
  Node read_even_unloaded(NodePos pos) const;

  Game& game_;
  int path_distance_max_;
};

}  // namespace terravox
