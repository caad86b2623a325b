/*
 * Builds a repeater out of eight nodes, one for each pair of power state and delay step, and
 * changes a placed one by exchanging it for another of them. A change at the input runs the
 * effector's handler, which exchanges the node at once and queues receptor_on or receptor_off for
 * the output. A right-click exchanges the step instead. State, step and delay are read from the
 * definition's DelayerStep and the facing from param2, so nothing more is stored for a position.
 */
#include "mods/mechanisms/voltics_delayer/voltics_delayer.hpp"

#include <array>

#include <fmt/format.h>

#include "builtin/game/interaction/protection.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/mechanisms/voltic/action_values.hpp"
#include "mods/mechanisms/voltic/voltic.hpp"
#include "mods/protocols/circuit_rules.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

/// The delay and the place of the marker that shows it, in sixteenths along x.
struct DelayStep {
  double seconds;
  double marker_from;
  double marker_to;
};

// Indexed by step - 1. With each step the marker lies two sixteenths further from the fixed one:
// the gap is 2 at step 1 and 8 at step 4.
constexpr std::array<DelayStep, delayer_step_count> delay_steps{{
    {0.1, 0, 2},
    {0.3, -2, 0},
    {0.5, -4, -2},
    {1.0, -6, -4},
}};

constexpr Box slab = Box::in_sixteenths(-8, -8, -8, 8, -6, 8);
/// At the output end.
constexpr Box fixed_marker = Box::in_sixteenths(4, -6, -1, 6, -1, 1);

/// The offset that a delayer facing +z would have, turned with its facing. Only the turn about the vertical counts.
FlatRules facing_rule(Node node, NodePos towards_front) {
  constexpr int turns_per_round = 4;
  FlatRules rules{{towards_front}};
  // The bound is inclusive, so there is at least one turn: param2 0 gives one, and 3 gives four, a
  // full round back to the offset passed in. Input and output take equally many turns and so stay
  // opposite.
  for (int turn = 0; turn <= node.param2 % turns_per_round; ++turn) rules = rotate_rules_left(rules);
  return rules;
}

RuleList output_rules(Node node) {
  return facing_rule(node, {0, 0, 1});
}

RuleList input_rules(Node node) {
  return facing_rule(node, {0, 0, -1});
}

// The node must be one that delayer_node made: its definition and the extension are taken as
// present.
const DelayerStep& step_of(Node node) {
  return *node.definition()->item.extensions.find<DelayerStep>();
}

/// Shows the new state at once, and switches the output after the delay. The queued switch has no check, so it is
/// never replaced: the output repeats every change that reached the input.
void switch_delayer(Game& game, Voltic& circuit, NodePos pos, Node node, PowerState state) {
  const DelayerStep& delayer = step_of(node);
  // Step and param2 carry over; without param2 the new node would lose its facing, and with it the
  // direction of both ends.
  game.map.exchange_node(pos, delayer_name(state, delayer.step), node.param2);
  const std::string_view func = state == PowerState::on ? "receptor_on" : "receptor_off";
  // At step 3, switching on at 0 s and off at 0.2 s queues the output for 0.5 s and 0.7 s, so the
  // pulse keeps its length.
  circuit.queue.add_action(pos, func, {rules_value(output_rules(node))}, {.time = delayer.delayer_time});
}

PileResult next_step(Game& game, NodePos pos, Node node, PlayerHandle clicker) {
  if (is_protected_from(game, pos, clicker)) return std::nullopt;
  const DelayerStep& delayer = step_of(node);
  // Wraps round: step 1 leads to 1 % 4 + 1 = 2, and step 4 to 4 % 4 + 1 = 1. The power state is
  // kept.
  game.map.exchange_node(pos, delayer_name(delayer.state, delayer.step % delayer_step_count + 1), node.param2);
  return std::nullopt;
}

GroupRatings delayer_groups(PowerState state, int step) {
  GroupRatings groups{{"bendy", 2}, {"snappy", 1}, {"dig_immediate", 2}};
  // An unpowered delayer falls when its floor goes; a powered one stays.
  if (state == PowerState::off) groups.set("attached_node", 1);
  // Leaves just the unpowered delayer of step 1 to the creative inventory, the same node that
  // digging yields and the recipe makes.
  if (state == PowerState::on || step > 1) groups.set("not_in_creative_inventory", 1);
  return groups;
}

std::vector<Tile> delayer_faces(PowerState state) {
  const std::string_view suffix = power_state_text(state);
  const std::string ends = fmt::format("voltics_delayer_ends_{}.png", suffix);
  const std::string sides = fmt::format("voltics_delayer_sides_{}.png", suffix);
  return {fmt::format("voltics_delayer_{}.png", suffix), "default_stone.png", ends, ends, sides, sides};
}

CircuitSpec delayer_spec(Voltic& circuit, PowerState state) {
  const auto to = [&circuit](PowerState new_state) {
    return [&circuit, new_state](Game& game, NodePos pos, Node node, const CircuitRule&) {
      switch_delayer(game, circuit, pos, node, new_state);
    };
  };
  Effector input{.rules = RulesOfNode(input_rules)};
  // A node handles just the change that leads to the other state, so being told of the state it
  // already shows queues nothing.
  if (state == PowerState::off) {
    input.action_on = to(PowerState::on);
  } else {
    input.action_off = to(PowerState::off);
  }
  return {.receptor = Receptor{.state = state, .rules = RulesOfNode(output_rules)}, .effector = std::move(input)};
}

NodeTypeDef delayer_node(Voltic& circuit, PowerState state, int step, const Translator& S) {
  const DelayStep& delay = delay_steps[step - 1];
  const Box moving_marker = Box::in_sixteenths(delay.marker_from, -6, -1, delay.marker_to, -1, 1);
  NodeTypeDef delayer{
      .item = {.group_ratings = delayer_groups(state, step)},
      .render_style = RenderStyle::box_shape,
      .face_textures = delayer_faces(state),
      .shape_boxes = NodeBoxes::fixed({slab, fixed_marker, moving_marker}),
      .select_boxes = NodeBoxes::fixed({slab}),
      .light_param_mode = LightParamMode::stores_light,
      .passes_sunlight = true,
      .param2_mode = Param2Mode::turn_facing,
      .is_ground_material = false,
      .dig_yield = delayer_name(PowerState::off, 1),
      .node_sound_set = node_sound_stone_defaults(),
      .handle_node_right_click = [](Game& game, NodePos pos, Node node, PlayerHandle clicker, ItemPile&,
                                    const AimTarget&) { return next_step(game, pos, node, clicker); },
      .handle_blast = circuit.services.blast_handler(),
  };
  if (state == PowerState::off) {
    delayer.item.item_title = S("Delayer");
    delayer.item.held_texture = "voltics_delayer_off.png";
  }
  delayer.item.extensions.set(DelayerStep{.step = step, .state = state, .delayer_time = delay.seconds});
  delayer.item.extensions.set(delayer_spec(circuit, state));
  return delayer;
}

}  // namespace

// The alias table in voltics_alias.cpp spells out one of these names, so a change of the pattern
// has to reach it too.
std::string delayer_name(PowerState state, int step) {
  return fmt::format("voltics_delayer:delayer_{}_{}", power_state_text(state), step);
}

void define_delayers(Game& game, Voltic& circuit) {
  const Translator& S = game.tongulib.translator_for("voltics_delayer");
  for (int step = 1; step <= delayer_step_count; ++step) {
    for (const PowerState state : {PowerState::off, PowerState::on}) {
      game.items.define_node(delayer_name(state, step), delayer_node(circuit, state, step, S));
    }
  }

  constexpr char torch[] = "voltics_torch:voltic_torch_on";
  constexpr char cobble[] = "default:cobble";
  game.crafts.define_recipe(
      ShapedRecipe{delayer_name(PowerState::off, 1), {{torch, "", torch}, {cobble, cobble, cobble}}});
}

}  // namespace terravox
