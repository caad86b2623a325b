#include "mods/creatures/villages/planning/site_planner.hpp"

#include <cmath>
#include <numbers>
#include <utility>

#include "mods/creatures/villages/construction/kept_blocks.hpp"
#include "platform/map/block_pos.hpp"
#include "platform/map/blocks/block_loader.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {
namespace {

constexpr int fewest_buildings = 10;
constexpr int most_buildings = 25;
constexpr int ring_count = 20;
constexpr int ring_step_degrees = 15;
constexpr int full_turn_degrees = 360;
constexpr int smallest_ring_growth = 2;
constexpr int largest_ring_growth = 5;
/// Ring points are searched from this far above the centre.
constexpr int ring_search_height = 50;
constexpr int per_thousand = 1000;

SchematicRotation random_rotation(SeededRandom& random) {
  return static_cast<SchematicRotation>(random.random_int_between(0, 3));
}

/// What the planner counts while it works; it lives only as long as one plan.
class RingPlanner {
 public:
  RingPlanner(Game& game, SeededRandom& random, KeptBlocks& kept) : game_(game), random_(random), kept_(kept) {}

  SitePlan plan(const Surface& centre) {
    plan_.building_goal = random_.random_int_between(fewest_buildings, most_buildings);
    plan_.buildings.push_back({centre.pos, &townhall_entry(), random_rotation(random_), centre.node_name});

    load_ring_starts(centre.pos);
    int radius = townhall_entry().spacing;
    for (int ring = 1; ring <= ring_count && !is_full(); ++ring) {
      plan_ring(centre.pos, radius);
      radius += random_.random_int_between(smallest_ring_growth, largest_ring_growth);
    }
    return std::move(plan_);
  }

 private:
  /// A ring point's search looks down only from loaded land, so the layer where all of them start is loaded first,
  /// and generated where need be.
  void load_ring_starts(NodePos centre) {
    for_each_block(ring_start_layer(centre), [this](BlockPos block) {
      game_.blocks.load_block(block);
      kept_.keep(block.origin());
    });
  }

  bool is_full() const { return static_cast<int>(plan_.buildings.size()) >= plan_.building_goal; }

  /// The last angle repeats the first, whose point is taken by then.
  void plan_ring(NodePos centre, int radius) {
    for (int degrees = 0; degrees <= full_turn_degrees; degrees += ring_step_degrees) {
      const double angle = degrees * std::numbers::pi / (full_turn_degrees / 2);
      const NodePos point{nearest_coordinate(centre.x + radius * std::cos(angle)), centre.y + ring_search_height,
                          nearest_coordinate(centre.z + radius * std::sin(angle))};
      const std::optional<Surface> surface = find_surface(game_, point, kept_);
      if (!surface) return;

      const BuildingEntry* picked = pick_next_building(surface->pos);
      if (!picked) continue;
      plan_.buildings.push_back({surface->pos, picked, random_rotation(random_), surface->node_name});
      if (is_full()) return;
    }
  }

  bool has_quota_left(const BuildingEntry& entry) const {
    return placed_of(entry) * per_thousand < entry.quota_thousandths * plan_.building_goal;
  }

  int placed_of(const BuildingEntry& entry) const {
    return static_cast<int>(std::ranges::count(plan_.buildings, &entry, &PlannedBuilding::building));
  }

  /// From the end of a shuffled table: the first kind with quota left that keeps its spacing there.
  const BuildingEntry* pick_next_building(NodePos pos) {
    const std::vector<const BuildingEntry*> order = shuffled_buildings(building_table(), random_);
    for (auto entry = order.rbegin(); entry != order.rend(); ++entry) {
      if (has_quota_left(**entry) && keeps_spacing(plan_, pos, (*entry)->spacing)) return *entry;
    }
    return nullptr;
  }

  Game& game_;
  SeededRandom& random_;
  KeptBlocks& kept_;
  SitePlan plan_;
};

}  // namespace

NodeArea ring_start_layer(NodePos centre) {
  // The widest ring there can be, and one node more for the rounding of its points.
  const int widest_ring = townhall_entry().spacing + (ring_count - 1) * largest_ring_growth + 1;
  const NodePos reach{widest_ring, 0, widest_ring};
  return {centre.above(ring_search_height) - reach, centre.above(ring_search_height) + reach};
}

bool keeps_spacing(const SitePlan& plan, NodePos pos, int spacing) {
  for (const PlannedBuilding& other : plan.buildings) {
    const double distance = std::hypot(pos.x - other.pos.x, pos.z - other.pos.z);
    if (distance < spacing || distance < other.building->spacing) return false;
  }
  return true;
}

std::vector<const BuildingEntry*> shuffled_buildings(std::span<const BuildingEntry> entries, SeededRandom& random) {
  std::vector<const BuildingEntry*> shuffled;
  for (const BuildingEntry& entry : entries) shuffled.push_back(&entry);
  const int count = static_cast<int>(shuffled.size());
  for (int index = count - 1; index >= 0; --index) {
    std::swap(shuffled[index], shuffled[random.random_int_between(0, count - 1)]);
  }
  return shuffled;
}

SitePlan plan_village(Game& game, const Surface& centre, SeededRandom& random, KeptBlocks& kept) {
  return RingPlanner(game, random, kept).plan(centre);
}

}  // namespace terravox
