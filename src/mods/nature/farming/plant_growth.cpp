#include "mods/nature/farming/plant_growth.hpp"

#include "builtin/game/accounts/actor_log.hpp"
#include "builtin/game/handlers.hpp"
#include "builtin/game/interaction/node_drops.hpp"
#include "builtin/game/interaction/placing.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "mods/nature/farming/plant_fields.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"
#include "support/geometry/position_text.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

constexpr int tick_lowest_seconds = 166;
constexpr int tick_highest_seconds = 286;
constexpr int retry_lowest_seconds = 40;
constexpr int retry_highest_seconds = 80;
/// A seed lies on the node below it.
constexpr std::uint8_t lying_on_floor = 1;

const PlantGrowth* growth_of(Node node) {
  const NodeTypeDef* definition = node.definition();
  return definition ? plant_growth(definition->item) : nullptr;
}

const PlantGrowth* growth_of(Game& game, std::string_view name) {
  const NodeTypeDef* definition = game.items.find_node(name);
  return definition ? plant_growth(definition->item) : nullptr;
}

std::uint8_t placed_param2_of(Node node) {
  const NodeTypeDef* definition = node.definition();
  return definition && definition->placed_param2 ? *definition->placed_param2 : 0;
}

/// Puts the next stage in place, keeping metadata and timer, and arms the timer again while it can grow on.
void advance(Game& game, NodePos pos, Node from, const std::string& next) {
  game.map.exchange_node(pos, next, placed_param2_of(from));
  const PlantGrowth* next_growth = growth_of(game, next);
  if (next_growth && next_growth->next_plant) arm_growth_tick(game, pos);
}

void sprout(Game& game, NodePos pos, Node seed, const PlantGrowth& growth) {
  const auto ground = game.map.read_node_if_loaded(pos.below());
  if (!ground) {
    arm_growth_retry(game, pos);
    return;
  }
  for (const std::string& group : *growth.fertility) {
    if (ground->rating(group) != 0) {
      advance(game, pos, seed, *growth.next_plant);
      return;
    }
  }
}

bool light_allows(const PlantGrowth& growth, std::optional<int> light) {
  return light && *light >= growth.minlight.value_or(0) && *light <= growth.maxlight.value_or(sunlight_level);
}

void grow_stage(Game& game, NodePos pos, Node stage, const PlantGrowth& growth) {
  if (game.map.read_node(pos.below()).rating("soil") < wet_farmland_soil ||
      !light_allows(growth, game.map.node_light_level(pos))) {
    arm_growth_retry(game, pos);
    return;
  }
  advance(game, pos, stage, *growth.next_plant);
}

bool aims_at_top_face(const AimTarget& aim) {
  return aim.is_node() && aim.aim_place_pos == aim.aim_node_pos.above();
}

}  // namespace

void arm_growth_tick(Game& game, NodePos pos) {
  game.map.node_timer_at(pos).timer_arm(game.random.random_int_between(tick_lowest_seconds, tick_highest_seconds));
}

void arm_growth_retry(Game& game, NodePos pos) {
  game.map.node_timer_at(pos).timer_arm(game.random.random_int_between(retry_lowest_seconds, retry_highest_seconds));
}

bool grow_plant(Game& game, NodePos pos, double /*elapsed*/) {
  const Node node = game.map.read_node(pos);
  const PlantGrowth* growth = growth_of(node);
  if (!growth || !growth->next_plant) return false;

  if (growth->fertility) {
    sprout(game, pos, node, *growth);
  } else {
    grow_stage(game, pos, node, *growth);
  }
  return false;
}

PileResult place_seed(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim, std::string_view seed) {
  if (!aims_at_top_face(aim)) return std::nullopt;

  const NodePos pos = aim.aim_place_pos;
  const std::string& name = placer.player_login_name();
  if (game.operations.position_protected(pos, name)) {
    game.handlers.report_protection_violation(pos, name);
    return std::nullopt;
  }
  const NodeTypeDef* there = game.map.read_node(pos).definition();
  if (!there || !there->is_replaceable) return std::nullopt;
  if (game.map.read_node(aim.aim_node_pos).rating("soil") < farmland_soil) return std::nullopt;

  game.log.action("{} places node {} at {}", name, seed, format_position(pos));
  game.map.put_node(pos, seed, lying_on_floor);
  arm_growth_tick(game, pos);
  if (game.operations.creative_for(name)) return std::nullopt;

  pile.pile_take();
  return pile;
}

PileResult plant_or_pass(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim, std::string_view seed) {
  if (auto answer = let_pointed_node_answer(game, pile, placer, aim)) return answer;
  if (auto planted = place_seed(game, pile, placer, aim, seed)) return planted;
  return pile;
}

bool wash_away_stage(Game& game, NodePos pos, Node old_node, Node /*liquid*/) {
  for (const ItemPile& drop : node_drop_list(game, old_node, std::nullopt)) {
    game.objects.drop_item_at(pos.center(), drop);
  }
  return false;
}

}  // namespace terravox
