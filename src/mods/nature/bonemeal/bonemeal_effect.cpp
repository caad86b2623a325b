#include <algorithm>

#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "mods/nature/bonemeal/bonemeal.hpp"
#include "mods/world/default/default_mod.hpp"
#include "mods/world/default/plants/saplings.hpp"
#include "platform/map/map.hpp"
#include "platform/players/effects.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

constexpr int weakest = 1;
constexpr int strongest = 4;
/// Light needed in front of the pointed face: 11 at the weakest, less by 3 for each step of strength.
constexpr int light_base = 14;
constexpr int light_per_strength = 3;
/// A sapling grows on one try in (this − strength).
constexpr int sapling_odds_base = 6;
constexpr int decoration_chance = 5;

bool rates_in_any(Node node, std::initializer_list<std::string_view> groups) {
  return std::ranges::any_of(groups, [node](std::string_view group) { return node.rating(group) > 0; });
}

std::optional<std::uint8_t> placed_param2_of(const Game& game, std::string_view name) {
  const NodeTypeDef* definition = game.items.find_node(name);
  return definition ? definition->placed_param2 : std::nullopt;
}

/// The patch covers the ground of the pointed node's kind: any soil, any sand, or that node alone.
NodeMatcher ground_matcher(const Game& game, Node ground) {
  if (ground.rating("soil") > 0) return game.items.make_matcher({"group:soil"});
  if (ground.rating("sand") > 0) return game.items.make_matcher({"group:sand"});
  return game.items.make_matcher({ground.name()});
}

}  // namespace

bool Bonemeal::on_use(const AimTarget& aim, std::optional<int> strength, std::optional<Node> given,
                      std::optional<std::string_view> user_name) {
  const NodePos pos = aim.aim_node_pos;
  const Node node = given.value_or(game_.map.read_node(pos));
  if (node.is_ignore()) return false;

  const int power = std::clamp(strength.value_or(weakest), weakest, strongest);
  if (grow_plant_node(pos, node, power)) return true;

  const std::optional<int> light = game_.map.node_light_level(aim.aim_place_pos);
  if (!light || *light < light_base - light_per_strength * power) return false;

  if (rates_in_any(node, {"soil", "sand", "can_bonemeal"})) {
    cover_ground(pos, node, power, user_name);
    return true;
  }
  return ripen_crop(pos, node, power);
}

/// Cane, cactus and saplings take the bone meal whether they grow or not. A sapling that may not grow yet is left to
/// the other rules.
bool Bonemeal::grow_plant_node(NodePos pos, Node node, int strength) {
  if (node.is("default:sugarcane") || node.is("default:cactus")) {
    const auto& grow = node.is("default:cactus") ? base_.grow_cactus : base_.grow_sugarcane;
    show_particles(grow(pos, node).end);
    return true;
  }
  if (node.rating("sapling") > 0 && can_grow(game_, pos)) {
    if (game_.random.one_in(sapling_odds_base - strength)) base_.grow_sapling(pos);
    return true;
  }
  return false;
}

/// A crop goes on by as many stages as the strength, keeping its metadata and its running timer. A ripe one stays as
/// it is, and still takes the bone meal.
bool Bonemeal::ripen_crop(NodePos pos, Node node, int strength) {
  const CropStage* found = find_entry(crop_stages_, node.name());
  if (!found) return false;

  const CropEntry& crop = crops_[found->row];
  const std::string next = fmt::format("{}{}", crop.stage_prefix, std::min(found->stage + strength, crop.stages));
  // A growing crop keeps its facing or mesh; a seed takes what its first stages are given.
  const std::uint8_t param2 =
      found->stage > 0 ? game_.map.read_node(pos).param2 : placed_param2_of(game_, next).value_or(0);
  game_.map.exchange_node(pos, next, param2);
  show_particles(pos);
  return true;
}

/// Each ground cell with air above it draws a plant for that cell: a decoration once in five, else grass. The lists
/// are those of the pointed ground, whatever each cell's own ground is.
void Bonemeal::cover_ground(NodePos pos, Node ground, int strength, std::optional<std::string_view> user_name) {
  const int side = strength - 1;
  const int tall = std::max(strength - 2, 0);
  const NodeArea box{pos - NodePos{side, tall, side}, pos + NodePos{side, tall, side}};
  const DecoEntry& patch = patch_for(ground.name());

  for (const NodePos cell : game_.map.list_exposed_nodes_in_box(box, ground_matcher(game_, ground))) {
    const NodePos above = cell.above();
    if (user_name && game_.operations.position_protected(above, *user_name)) continue;

    const std::string_view plant = draw_plant(patch);
    if (!plant.empty()) {
      const std::optional<Node> there = game_.map.read_node_if_loaded(above);
      game_.map.write_node(above, plant, placed_param2_of(game_, plant).value_or(there ? there->param2 : 0));
    }
    show_particles(above);
  }
}

/// An empty list leaves the cell bare, as a blank does.
std::string_view Bonemeal::draw_plant(const DecoEntry& patch) {
  const std::vector<std::string>& list = game_.random.one_in(decoration_chance) ? patch.decorations : patch.grass;
  if (list.empty()) return {};
  return game_.random.pick(list);
}

const DecoEntry& Bonemeal::patch_for(std::string_view surface) const {
  const auto row = std::ranges::find(decos_, surface, &DecoEntry::surface);
  return row == decos_.end() ? default_patch_ : *row;
}

void Bonemeal::show_particles(NodePos pos) {
  const Vec3 at = pos.center();
  game_.effects.start_particle_emitter({
      .particle_count = 4,
      .spawn_duration = 0.15,
      .pos_min = at,
      .pos_max = at,
      .vel_min = {-1, 2, -1},
      .vel_max = {1, 4, 1},
      .acc_min = {-1, -1, -1},
      .acc_max = {1, 1, 1},
      .life_min = 1,
      .life_max = 1,
      .size_min = 1,
      .size_max = 3,
      .particle_texture = "bonemeal_particle.png",
  });
}

}  // namespace terravox
