#include "bench/camp_farm.hpp"

#include <charconv>

#include <fmt/format.h>

#include "bench/camp_layout.hpp"
#include "bench/circuit_scenes.hpp"
#include "mods/nature/farming/plant_growth.hpp"
#include "platform/map/actions/node_timer.hpp"
#include "platform/map/map.hpp"

namespace terravox {

/// A crop of the farms and the number of its stages; the last is ripe.
struct Crop {
  std::string_view plant;
  int stages;
};

namespace {

constexpr Crop crops[] = {
    {"farming:wheat", 8},
    {"farming_addons:carrot", 4},
    {"farming_addons:corn", 8},
    {"farming_addons:potato", 4},
};

/// The field lies beyond the camp's creatures, along +z. Its edge holds only sources and lamps, for the crops beside.
constexpr int field_low_x = -12;
constexpr int field_high_x = 12;
constexpr int field_low_z = 15;
constexpr int field_high_z = 23;
constexpr int edge = 2;
static_assert(field_low_z - edge > camp_radius && field_high_z + edge <= camp_reach + 1);

/// One cell in 13 holds a source with a lamp over it. Every other cell is within two steps of one, where the lamp's
/// light is still bright enough for crops, and well within the reach of its water.
constexpr int lattice_period = 13;
constexpr int lattice_stride = 5;
/// The longest growth tick, over which the first timers are spread.
constexpr int longest_tick_seconds = 286;
constexpr char power_block[] = "bluestone_materials:bluestoneblock";

bool is_lattice_cell(int x, int z) {
  return (x + lattice_stride * z) % lattice_period == 0;
}

std::string stage_name(const Crop& crop, int stage) {
  return fmt::format("{}_{}", crop.plant, stage);
}

/// Nothing when the node is no stage of the crop.
std::optional<int> stage_of(Node node, const Crop& crop) {
  const std::string& name = node.name();
  if (!name.starts_with(crop.plant) || name.size() < crop.plant.size() + 2 || name[crop.plant.size()] != '_')
    return std::nullopt;
  int stage = 0;
  const char* digits = name.data() + crop.plant.size() + 1;
  const auto [end, error] = std::from_chars(digits, name.data() + name.size(), stage);
  if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return stage;
}

}  // namespace

CampFarm::CampFarm(Game& game, Voltic& circuit, NodePos center, SeededRandom& random) : game_(game) {
  level_ground(game, center + NodePos{field_low_x - edge, -1, field_low_z - edge},
               center + NodePos{field_high_x + edge, 2, field_high_z + edge}, "default:stone");
  for (int z = field_low_z - edge; z <= field_high_z + edge; ++z) {
    const Crop& crop = crops[static_cast<std::size_t>(z) % std::size(crops)];
    for (int x = field_low_x - edge; x <= field_high_x + edge; ++x) {
      const NodePos ground = center + NodePos{x, -1, z};
      const bool in_field = x >= field_low_x && x <= field_high_x && z >= field_low_z && z <= field_high_z;
      if (is_lattice_cell(x, z)) {
        build_lattice_cell(circuit, ground);
      } else if (in_field && std::ssize(plots_) < crop_count) {
        sow(ground, crop, random);
      } else {
        game.map.write_node(ground, "default:dirt");
      }
    }
  }
}

void CampFarm::build_lattice_cell(Voltic& circuit, NodePos ground) {
  game_.map.write_node(ground, "default:water_source");
  place_circuit_node(game_, circuit, ground.above(), circuit_lamp_off);
  // Diagonally above the lamp, where its power reaches the lamp. The crop under it has the lamps' light.
  place_circuit_node(game_, circuit, ground + NodePos{1, 2, 0}, power_block);
}

void CampFarm::sow(NodePos ground, const Crop& crop, SeededRandom& random) {
  game_.map.write_node(ground, "farming:soil_wet");
  const int stage = random.random_int_between(1, crop.stages - 1);
  const NodePos pos = ground.above();
  game_.map.write_node(pos, stage_name(crop, stage));
  game_.map.node_timer_at(pos).timer_arm(random.random_int_between(1, longest_tick_seconds));
  plots_.push_back({pos, &crop, stage});
}

void CampFarm::tend() {
  for (Plot& plot : plots_) {
    const std::optional<int> stage = stage_of(game_.map.read_node(plot.pos), *plot.crop);
    if (stage && *stage > plot.stage) stages_grown_ += *stage - plot.stage;
    if (stage && *stage < plot.crop->stages) {
      plot.stage = *stage;
      continue;
    }
    // Ripe, or gone: sown again as a player does.
    game_.map.write_node(plot.pos, stage_name(*plot.crop, 1));
    arm_growth_tick(game_, plot.pos);
    plot.stage = 1;
    ++replanted_;
  }
}

int CampFarm::growing() const {
  return static_cast<int>(std::ranges::count_if(
      plots_, [&](const Plot& plot) { return game_.map.node_timer_at(plot.pos).timer_is_armed(); }));
}

void CampFarm::forget_counts() {
  stages_grown_ = 0;
  replanted_ = 0;
}

}  // namespace terravox
