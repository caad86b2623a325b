/*
 * Grows cocoa pods in three stages on the sides of jungle trunks and defines the bean and its
 * foods. A pod starts in place_cocoa_bean, called when a player places a bean and by the periodic
 * action on trunks, which writes the first stage and arms its node timer. The timer runs
 * grow_cocoa_plant, which reads the next stage from the PlantGrowth extension that pod_node
 * attached, and arms the timer again while there is more to grow. The facing in param2 ties these
 * steps together: it is set towards the trunk on placing, and growth uses it to find the trunk
 * again.
 */
#include "mods/nature/farming_addons/cocoa.hpp"

#include <array>

#include <fmt/format.h>

#include "builtin/game/handlers.hpp"
#include "builtin/game/interaction/eating.hpp"
#include "builtin/game/interaction/facing.hpp"
#include "builtin/game/interaction/placing.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "builtin/game/registration.hpp"
#include "builtin/tongulib/translator.hpp"
#include "mods/nature/farming/plant_fields.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"
#include "platform/server/clock.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

constexpr char trunk[] = "default:jungletree";
constexpr char bean[] = "farming_addons:cocoa_bean";
constexpr char young_pod[] = "farming_addons:cocoa_1";

// Two growth steps lead from the first stage to the third, so an undisturbed pod ripens in 664 to
// 1144 seconds.
constexpr int growth_lowest_seconds = 332;
constexpr int growth_highest_seconds = 572;
constexpr int retry_lowest_seconds = 80;
constexpr int retry_highest_seconds = 160;
constexpr int pod_minlight = 10;

/// Pods appear only by day, and never close to another pod.
constexpr double dawn = 0.25;
constexpr double dusk = 0.8;
constexpr int pod_spacing = 4;

constexpr int cookies_per_craft = 8;
constexpr int cookie_nourishment = 2;
constexpr int chocolate_nourishment = 3;

/// One stage of a pod. Boxes are for a pod whose trunk lies on its +z side.
struct PodStage {
  double held_scale;
  Box pod;
  // In the first two stages these boxes have the same x on both sides, so the stalk is a flat
  // sheet; in the third it is 0.125 wide.
  std::array<Box, 3> stalk;
  // Encloses pod and stalk, and serves for both collision and selection, so that thin stalk boxes
  // need not be hit exactly.
  Box outline;
  YieldTable yield;
};

// Without a rarity the bean is certain; with one it is a matter of chance.
YieldChoice one_bean(std::optional<double> rarity = {}) {
  return {.yield_items = {bean}, .yield_rarity = rarity};
}

// Stage n stands at index n - 1. The number of entries decides how many nodes are registered and
// which stage is the last, so a new entry also needs its textures. The first two stages may yield
// nothing, while the last gives one bean for sure and up to two more.
const PodStage pod_stages[] = {
    {2,
     {-0.125, -0.0625, 0.1875, 0.125, 0.25, 0.4375},
     {{{0, 0.25, 0.3125, 0, 0.375, 0.375}, {0, 0.375, 0.4375, 0, 0.4375, 0.5}, {0, 0.3125, 0.375, 0, 0.4375, 0.4375}}},
     {-0.125, -0.0625, 0.1875, 0.125, 0.5, 0.5},
     {.yield_choices = {one_bean(3)}}},
    {1.5,
     {-0.1875, -0.1875, 0.0625, 0.1875, 0.25, 0.4375},
     {{{0, 0.25, 0.25, 0, 0.375, 0.375}, {0, 0.375, 0.375, 0, 0.5, 0.5}, {0, 0.375, 0.3125, 0, 0.4375, 0.375}}},
     {-0.1875, -0.1875, 0.0625, 0.1875, 0.5, 0.5},
     {.yield_choices = {one_bean(2)}}},
    {1.5,
     {-0.25, -0.3125, -0.0625, 0.25, 0.25, 0.4375},
     {{{-0.0625, 0.25, 0.25, 0.0625, 0.375, 0.4375},
       {-0.0625, 0.375, 0.375, 0.0625, 0.5, 0.5},
       {-0.0625, 0.375, 0.3125, 0.0625, 0.4375, 0.375}}},
     {-0.25, -0.3125, -0.0625, 0.25, 0.5, 0.5},
     {.yield_choices = {one_bean(), one_bean(2), one_bean(2)}}},
};

constexpr int pod_stage_count = static_cast<int>(std::size(pod_stages));

/// The free cell beside a trunk is tried in this order.
constexpr NodePos trunk_sides[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};

// The random delay keeps pods planted together from growing in step.
void arm_pod_growth(Game& game, NodePos pos) {
  game.map.node_timer_at(pos).timer_arm(game.random.random_int_between(growth_lowest_seconds, growth_highest_seconds));
}

// Even the longest retry, 160 seconds, is shorter than the shortest growth step, so a pod held
// back by darkness is looked at again fairly soon.
void arm_pod_retry(Game& game, NodePos pos) {
  game.map.node_timer_at(pos).timer_arm(game.random.random_int_between(retry_lowest_seconds, retry_highest_seconds));
}

std::string pod_name(int stage) {
  return fmt::format("farming_addons:cocoa_{}", stage);
}

std::vector<Tile> pod_textures(int stage) {
  const auto texture = [stage](std::string_view face) {
    return fmt::format("farming_addons_cocoa_{}_{}.png", face, stage);
  };
  // Three images cover six tiles: the side image is used again mirrored, and the front image
  // serves for the last two.
  return {texture("top"),   texture("bottom"), texture("side"), texture("side") + "^[transformFX",
          texture("front"), texture("front")};
}

// Takes a stage from 1 to pod_stage_count; 0 would read before the table. The "cocoa" group must
// stay on every stage, because the spacing test for wild pods searches by that group.
NodeTypeDef pod_node(int stage) {
  const PodStage& shape = pod_stages[stage - 1];
  std::optional<std::string> next;
  // Stage 1 names cocoa_2 and stage 2 names cocoa_3; stage 3 leaves this empty, which is how
  // growth knows that it is finished.
  if (stage < pod_stage_count) next = pod_name(stage + 1);
  return {
      .item = {.held_scale = {shape.held_scale, shape.held_scale, shape.held_scale},
               .group_ratings = {{"choppy", 3},
                                 {"flammable", 2},
                                 {"plant", 1},
                                 {"cocoa", 1},
                                 {"attached_node2", 1},
                                 {"not_in_creative_inventory", 1}},
               .extensions = Extensions::of(PlantGrowth{.next_plant = next, .minlight = pod_minlight})},
      .render_style = RenderStyle::box_shape,
      .face_textures = pod_textures(stage),
      .shape_boxes = NodeBoxes::fixed({shape.pod, shape.stalk[0], shape.stalk[1], shape.stalk[2]}),
      .collide_boxes = NodeBoxes::fixed({shape.outline}),
      .select_boxes = NodeBoxes::fixed({shape.outline}),
      .light_param_mode = LightParamMode::stores_light,
      .passes_sunlight = true,
      .param2_mode = Param2Mode::turn_facing,
      .is_ground_material = false,
      .dig_yield = shape.yield,
      .node_sound_set = node_sound_wood_defaults(),
      .handle_node_timer = grow_cocoa_plant,
  };
}

bool is_daytime(Game& game) {
  const double time = game.clock.day_fraction();
  // Both bounds are exclusive: a time of exactly 0.25 or 0.8 does not count as day.
  return time > dawn && time < dusk;
}

/// Now and then a pod grows by itself on the side of a trunk, where nothing stands below it to be hit when it falls.
void grow_wild_pod(Game& game, const ActionSite& site, const NodeMatcher& pods) {
  // The time is tested first, so no area is searched at night. The spacing is measured from the
  // trunk, not from the cell the pod would take.
  if (!is_daytime(game) || game.map.find_nearby_node(site.pos, pod_spacing, pods)) return;

  for (const NodePos side : trunk_sides) {
    const NodePos free = site.pos + side;
    // An occupied side is passed over, but the first side with air is final: if the cell two below
    // it is not air, the run ends without trying the remaining sides.
    if (!game.map.read_node(free).is_air()) continue;
    if (!game.map.read_node(free + NodePos{0, -2, 0}).is_air()) return;

    // The pile exists just to satisfy the placing function, so what is taken from it costs nobody
    // anything. Going through that function gives wild pods the same trunk check, facing and timer
    // as planted ones.
    ItemPile pod = game.items.make_item_pile(young_pod);
    place_cocoa_bean(game, pod, PlayerHandle{}, AimTarget::at_node(site.pos, free));
    return;
  }
}

void define_beans_and_food(Game& game, const Translator& S) {
  game.items.define_craft_item(bean, {.item_title = S("Cocoa Bean"),
                                      .icon_texture = "farming_addons_cocoa_bean.png",
                                      .held_texture = "farming_addons_cocoa_bean.png",
                                      .group_ratings = {{"farming", 1}, {"wieldview", 2}},
                                      .handle_place = place_cocoa_bean});
  game.crafts.define_recipe(ShapedRecipe{"dye:brown 2", {{bean}}});

  game.items.define_craft_item("farming_addons:cookie", {.item_title = S("Cookie"),
                                                         .icon_texture = "farming_addons_cookie.png",
                                                         .group_ratings = {{"food", 1}},
                                                         .handle_use = make_eat_handler(cookie_nourishment)});
  // The count is part of the result text, here "farming_addons:cookie 8": one bean and two wheat
  // make eight cookies.
  game.crafts.define_recipe(ShapedRecipe{fmt::format("farming_addons:cookie {}", cookies_per_craft),
                                         {{"farming:wheat", bean, "farming:wheat"}}});

  game.items.define_craft_item("farming_addons:chocolate", {.item_title = S("Chocolate"),
                                                            .icon_texture = "farming_addons_chocolate.png",
                                                            .group_ratings = {{"food", 1}, {"wieldview", 2}},
                                                            .handle_use = make_eat_handler(chocolate_nourishment)});
  game.crafts.define_recipe(
      ShapedRecipe{"farming_addons:chocolate", {{"", "", bean}, {"", bean, ""}, {"default:paper", "", ""}}});
}

}  // namespace

// Every refusal comes before the node is written, so a rejected placement leaves map, timer and
// pile as this function found them, apart from whatever the pointed node did when it answered.
PileResult place_cocoa_bean(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
  if (!aim.is_node()) return pile;
  const NodePos pointed = aim.aim_node_pos;
  const NodePos place = aim.aim_place_pos;
  // The pointed node may react to the click itself; if it gives an answer, that is the result and
  // nothing is planted.
  if (auto answer = let_pointed_node_answer(game, pile, placer, aim)) return answer;

  const std::string& name = placer.player_login_name();
  // Both cells are tested, since the trunk and the cell beside it can lie on different sides of a
  // protection border.
  if (game.operations.position_protected(pointed, name) || game.operations.position_protected(place, name)) {
    game.handlers.report_protection_violation(pointed, name);
    return pile;
  }
  const Node trunk_node = game.map.read_node(pointed);
  const NodeTypeDef* cell = game.map.read_node(place).definition();
  // Either node may lack a definition; this has to come before the line below that reads through
  // the cell's pointer.
  if (!trunk_node.definition() || !cell) return pile;
  // The pod's boxes are made for a trunk beside it, so the top and bottom faces of a trunk are
  // refused.
  if (place == pointed.above() || place == pointed.below()) return pile;
  if (!cell->is_replaceable || !trunk_node.is(trunk)) return pile;

  // The direction runs from the pod to the trunk. With the trunk at x = 5 and the pod at x = 6 it
  // is (-1, 0, 0). Reversing the subtraction would make growth look for the trunk on the wrong
  // side.
  const int facing = facing_from_direction((pointed - place).center());
  game.map.write_node(place, young_pod, static_cast<std::uint8_t>(facing));
  arm_pod_growth(game, place);
  if (!game.operations.creative_for(name)) pile.pile_take();
  return pile;
}

// Grows at most one stage per run, however much time has passed. It returns false on every path,
// so a further run depends on the timer being armed in here.
bool grow_cocoa_plant(Game& game, NodePos pos, double /*elapsed*/) {
  const Node pod = game.map.read_node(pos);
  const NodeTypeDef* definition = pod.definition();
  const PlantGrowth* growth = definition ? plant_growth(definition->item) : nullptr;
  // A node without growth data, or the last stage, ends here without a new timer.
  if (!growth || !growth->next_plant) return false;

  const auto towards_trunk = direction_from_facing(pod.param2);
  const auto light = game.map.node_light_level(pos);
  // The order matters: the direction and the light are tested for a value before they are read.
  // Light equal to the minimum is enough, so a pod grows at 10 and waits at 9. A missing trunk
  // also just delays growth; the pod is not removed here.
  if (!towards_trunk || !game.map.read_node(pos + *towards_trunk).is(trunk) || !light ||
      *light < growth->minlight.value_or(0)) {
    arm_pod_retry(game, pos);
    return false;
  }
  // Passing on the old param2 keeps the new stage turned towards the trunk.
  game.map.exchange_node(pos, *growth->next_plant, pod.param2);
  const NodeTypeDef* next = game.items.find_node(*growth->next_plant);
  const PlantGrowth* next_growth = next ? plant_growth(next->item) : nullptr;
  // Going from stage 1 to 2 arms the timer again; going from 2 to 3 does not, as stage 3 has no
  // successor.
  if (next_growth && next_growth->next_plant) arm_pod_growth(game, pos);
  return false;
}

void define_cocoa(Game& game, const Translator& S) {
  define_beans_and_food(game, S);
  for (int stage = 1; stage <= pod_stage_count; ++stage) game.items.define_node(pod_name(stage), pod_node(stage));
  // A trunk must touch another trunk to be considered, so a single log standing alone grows no
  // pods. The matcher is built once, after the pods are defined, and is kept inside the action
  // instead of being made anew on each run.
  define_periodic_node_action(
      game, {.match_nodes = {trunk},
             .required_neighbors = {trunk},
             .run_interval = 5,
             .run_chance = 50,
             .catch_up_missed = false,
             .counts_objects = false,
             .periodic_action_fn = [pods = game.items.make_matcher({"group:cocoa"})](
                                       Game& game, const ActionSite& site) { grow_wild_pod(game, site, pods); }});
}

}  // namespace terravox
