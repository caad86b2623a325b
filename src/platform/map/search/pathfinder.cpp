#include "platform/map/search/pathfinder.hpp"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <queue>

#include <tsl/robin_map.h>

#include "platform/map/block_pos.hpp"
#include "platform/map/map.hpp"
#include "support/geometry/node_pos_hash.hpp"

namespace terravox {
namespace {

/// Keeps a hopeless search within a few milliseconds, whatever its limits.
constexpr std::size_t max_reached_cells = 20'000;

int walking_distance(NodePos a, NodePos b) {
  return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z);
}

/// The moves that the map and the limits allow a walker.
class Terrain {
 public:
  Terrain(const Map& map, NodePos start, NodePos goal, PathLimits limits) : map_(map), limits_(limits) {
    const NodeArea span = NodeArea::between(start, goal);
    const int margin = std::clamp(limits.search_distance, 0, world_limit);
    bounds_ = {NodeArea::around(span.min, margin).min, NodeArea::around(span.max, margin).max};
  }

  /// Where a walker in this cell comes to stand. Nothing when the cell is taken, or the fall is too long.
  std::optional<NodePos> landing(NodePos pos) const {
    if (!is_free(pos)) return std::nullopt;
    for (int drop = 0; drop <= std::max(limits_.max_drop, 0); ++drop) {
      const Node floor = map_.read_node(pos.below(drop + 1));
      if (floor.is_ignore()) break;
      if (floor.traits().is_solid) return pos.below(drop);
    }
    return std::nullopt;
  }

  /// Where one step leads: straight on, down a drop, or up by a jump.
  std::optional<NodePos> step(NodePos from, NodePos direction) const {
    const auto target = is_free(from + direction) ? landing(from + direction) : jump(from, direction);
    return target && bounds_.contains(*target) ? target : std::nullopt;
  }

 private:
  bool is_free(NodePos pos) const {
    const Node node = map_.read_node(pos);
    return !node.traits().is_solid && !node.is_ignore();
  }

  std::optional<NodePos> jump(NodePos from, NodePos direction) const {
    for (int height = 1; height <= limits_.max_jump && is_free(from.above(height)); ++height) {
      const NodePos ledge = from.above(height) + direction;
      if (is_free(ledge)) return landing(ledge);
    }
    return std::nullopt;
  }

  const Map& map_;
  PathLimits limits_;
  NodeArea bounds_;
};

/// One A* search between two cells that a walker can stand in.
class PathSearch {
 public:
  PathSearch(const Terrain& terrain, NodePos start, NodePos goal) : terrain_(terrain), start_(start), goal_(goal) {}

  std::optional<std::vector<NodePos>> run() {
    reach(start_, {.previous = start_, .cost = 0});
    while (!frontier_.empty() && arrivals_.size() < max_reached_cells) {
      const Candidate candidate = frontier_.top();
      frontier_.pop();
      if (candidate.pos == goal_) return trace_back();

      const int cost = candidate.estimate - candidate.distance_left;
      if (cost == arrivals_.at(candidate.pos).cost) expand(candidate.pos, cost);
    }
    return std::nullopt;
  }

 private:
  struct Arrival {
    NodePos previous;
    int cost = 0;
  };

  /// Of equally promising cells the one nearest the goal goes first, so open ground is crossed without a detour.
  struct Candidate {
    int estimate = 0;
    int distance_left = 0;
    NodePos pos;

    friend auto operator<=>(const Candidate&, const Candidate&) = default;
  };

  void expand(NodePos pos, int cost) {
    for (const NodePos direction : horizontal_offsets) {
      const auto next = terrain_.step(pos, direction);
      if (next) reach(*next, {.previous = pos, .cost = cost + walking_distance(pos, *next)});
    }
  }

  void reach(NodePos pos, Arrival arrival) {
    const auto [known, is_new] = arrivals_.try_emplace(pos, arrival);
    if (!is_new && known->second.cost <= arrival.cost) return;

    known.value() = arrival;
    const int distance_left = walking_distance(pos, goal_);
    frontier_.push({arrival.cost + distance_left, distance_left, pos});
  }

  std::vector<NodePos> trace_back() const {
    std::vector<NodePos> path{goal_};
    while (path.back() != start_) path.push_back(arrivals_.at(path.back()).previous);
    std::ranges::reverse(path);
    return path;
  }

  const Terrain& terrain_;
  NodePos start_;
  NodePos goal_;
  tsl::robin_map<NodePos, Arrival, NodePosHash> arrivals_;
  std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> frontier_;
};

}  // namespace

std::optional<std::vector<NodePos>> plan_walk_path(const Map& map, NodePos start, NodePos goal, PathLimits limits) {
  const Terrain terrain(map, start, goal, limits);
  const auto start_ground = terrain.landing(start);
  const auto goal_ground = terrain.landing(goal);
  if (!start_ground || !goal_ground) return std::nullopt;

  auto path = PathSearch(terrain, *start_ground, *goal_ground).run();
  if (path && start != *start_ground) path->insert(path->begin(), start);
  if (path && goal != *goal_ground) path->push_back(goal);
  return path;
}

}  // namespace terravox
