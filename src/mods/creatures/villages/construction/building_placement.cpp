#include "mods/creatures/villages/construction/building_placement.hpp"

#include <algorithm>
#include <array>

#include "builtin/common/scheduler.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/creatures/villages/construction/chest_loot.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"
#include "platform/server/mod_roster.hpp"

namespace terravox {
namespace {

/// Pine wood stands twice, so it is drawn twice as often as each other.
constexpr std::array<std::string_view, 10> wall_materials{
    "default:junglewood",         "default:pine_wood",  "default:wood",   "default:pine_wood",
    "default:acacia_wood",        "default:stonebrick", "default:cobble", "default:redsandstone",
    "default:redsandstonesmooth", "default:sandstone"};

/// What a schematic says, and the marker each becomes.
constexpr std::string_view people_marker_source = "default:junglewood";
constexpr std::string_view people_marker = "villages:junglewood";
constexpr std::string_view trader_marker_source = "default:cobble";
constexpr std::string_view trader_marker = "villages:cobble";
constexpr std::string_view ground = "default:dirt_with_grass";

constexpr std::string_view chest = "default:chest";
constexpr std::array<std::string_view, 3> living_nodes{"default:furnace", chest, "default:bookshelf"};

constexpr std::string_view trader = "mobs_npc:trader";
constexpr std::string_view man = "mobs_npc:npc_man";
constexpr std::string_view woman = "mobs_npc:npc_woman";

constexpr int trader_chance = 3;
constexpr double trader_delay_seconds = 3;
constexpr int trader_height = 2;
constexpr double person_height = 0.5;

/// A wall of the markers' own materials is all markers.
std::string wall_node(std::string_view material) {
  if (material == people_marker_source) return std::string(people_marker);
  if (material == trader_marker_source) return std::string(trader_marker);
  return std::string(material);
}

}  // namespace

NameMap<std::string> building_replacements(const PlannedBuilding& building, std::string_view wall_material) {
  NameMap<std::string> replacements;
  replacements.emplace(trader_marker_source,
                       building.building->takes_wall_material ? wall_node(wall_material) : trader_marker);
  replacements.emplace(ground, building.surface_node);
  replacements.emplace(people_marker_source, people_marker);
  return replacements;
}

BuildingPlacer::BuildingPlacer(Game& game) : game_(game) {
  const std::filesystem::path folder = game.mods.mod_folder("villages").value() / "schematics";
  for (const BuildingEntry& building : building_table()) {
    schematics_.emplace(building.name, read_schematic((folder / building.name).concat(".tvs")));
  }
}

/// Every building stands before the first chest is constructed, so no chest sees a half-built village.
void BuildingPlacer::place(const SitePlan& plan, SeededRandom& random) {
  for (const PlannedBuilding& building : plan.buildings) stamp_building(building, random);
  for (const PlannedBuilding& building : plan.buildings) initialize_nodes(building, random);
}

void BuildingPlacer::stamp_building(const PlannedBuilding& building, SeededRandom& random) {
  const std::string_view wall_material = random.pick(wall_materials);
  const StampOptions options{
      .rotation = building.rotation, .replacements = building_replacements(building, wall_material), .force = true};
  stamp_schematic(game_.platform, building.pos, schematics_.at(building.building->name), options);

  if (!random.one_in(trader_chance)) return;
  const Vec3 trader_position = building.pos.above(trader_height).center();
  game_.scheduler.run_after(trader_delay_seconds, [this, trader_position] { spawn_at(trader_position, trader); });
}

/// The box ignores the turn: it is the unturned footprint and one column more along x and z, above the ground.
void BuildingPlacer::initialize_nodes(const PlannedBuilding& building, SeededRandom& random) {
  const BuildingEntry& entry = *building.building;
  for (int level = 1; level <= entry.height; ++level) {
    for (int x = 0; x <= entry.width; ++x) {
      for (int z = 0; z <= entry.depth; ++z) initialize_node(building.pos + NodePos{x, level, z}, random);
    }
  }
}

/// Stamping runs no construct handler, so these nodes would stand without their inventories and forms.
void BuildingPlacer::initialize_node(NodePos pos, SeededRandom& random) {
  const Node node = game_.map.read_node(pos);
  if (std::ranges::find(living_nodes, node.name()) == living_nodes.end()) return;
  const NodeTypeDef* definition = game_.items.find_node(node.name());
  if (definition && definition->handle_construct) definition->handle_construct(game_, pos);
  if (!node.is(chest)) return;

  // Each chest draws from its own generator, so the village is the same whatever runs between the steps.
  SeededRandom chest_random(random.next_bits());
  game_.scheduler.run_after(0, [this, pos, chest_random]() mutable {
    fill_chest(game_, chest_random, pos);
    people_beside_chest(pos, chest_random);
  });
}

/// A man and a woman, on two air nodes beside the chest at its level; both may land on the same one.
void BuildingPlacer::people_beside_chest(NodePos chest_pos, SeededRandom& random) {
  const NodePos reach{1, 0, 1};
  const std::vector<NodePos> room =
      game_.map.list_nodes_in_box({chest_pos - reach, chest_pos + reach}, game_.items.make_matcher({"air"}));
  if (room.size() < 2) return;
  const Vec3 lift{0, person_height, 0};
  spawn_at(random.pick(room).center() + lift, man);
  spawn_at(random.pick(room).center() + lift, woman);
}

/// By name, so a world without the village people simply gets none; a refused spawn is not tried again.
void BuildingPlacer::spawn_at(Vec3 position, std::string_view type_name) {
  game_.objects.spawn_entity(position, type_name);
}

}  // namespace terravox
