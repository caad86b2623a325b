/*
 * Links placing, digging and blasting of nodes to the circuit, and registers twin node types. The
 * two game handlers feed on_placenode and on_dignode, and a blast joins the dig path after
 * clearing the node itself. Placing runs the autoconnect hooks at once, whereas digging queues
 * them by name. The handlers and queue functions capture this object, so it must stay alive and at
 * its address while any of them can still be called.
 */
#include "mods/mechanisms/voltic/circuit_services.hpp"

#include <algorithm>

#include "builtin/game/handlers.hpp"
#include "builtin/game/interaction/node_drops.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/mechanisms/voltic/action_values.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

// Registering and queuing must both build the name here, or a queued hook would not match its
// function: "wire" gives "autoconnect_hook_wire".
std::string hook_function_name(std::string_view name) {
  return "autoconnect_hook_" + std::string(name);
}

}  // namespace

CircuitServices::CircuitServices(Game& game, ActionQueue& queue, SignalPropagation& propagation)
    : game_(game), queue_(queue), propagation_(propagation) {
  game.handlers.add_node_place_handler([this](const NodePlacement& placement, ItemPile&) {
    on_placenode(placement.pos, placement.new_node);
    return false;
  });
  game.handlers.add_node_dig_handler([this](NodePos pos, Node old_node, PlayerHandle) { on_dignode(pos, old_node); });
}

void CircuitServices::on_placenode(NodePos pos, Node node) {
  // Hooks come first because they may re-shape the node, while the checks below still go by the
  // node as it was placed.
  execute_autoconnect_hooks_now(pos, node);
  if (is_receptor_on(node)) propagation_.receptor_on(pos, receptor_get_rules(node).list());
  if (get_conductor(node)) place_conductor(pos);
  if (get_effector(node)) place_effector(pos, node);
}

void CircuitServices::place_conductor(NodePos pos) {
  const std::vector<NodePos> sources = propagation_.is_powered(pos);
  for (const NodePos source : sources) propagation_.turnon(pos, CircuitRule{pos - source});
  if (!sources.empty()) return;

  // The hooks may have given the wire another shape, so the off twin is that of the wire as it is now.
  const Node now = game_.map.read_node(pos);
  // Reached only with no powered neighbour: a wire placed in its on form must not stay lit, and
  // any other needs no change.
  if (!is_conductor_on(now)) return;
  if (const auto off_twin = get_conductor_off(now)) game_.map.exchange_node(pos, *off_twin, now.param2);
}

void CircuitServices::place_effector(NodePos pos, Node node) {
  FlatRules powered;
  // Every rule gets a change signal, on or off, but activation goes to the powered rules alone,
  // and deactivation only when none is powered. With three rules and one powered, that queues
  // three changes, one activate and no deactivate.
  effector_get_rules(node).for_each([&](const CircuitRule& rule) {
    const bool is_powered = !propagation_.is_powered(pos, &rule).empty();
    propagation_.changesignal(pos, node, &rule, is_powered ? PowerState::on : PowerState::off, 1);
    if (is_powered) powered.push_back(rule);
  });

  if (!powered.empty()) {
    for (const CircuitRule& rule : powered) propagation_.activate(pos, node, &rule, 1);
    return;
  }
  effector_get_rules(node).for_each([&](const CircuitRule& rule) { propagation_.deactivate(pos, node, &rule, 1); });
}

void CircuitServices::on_dignode(NodePos pos, Node node) {
  // Judged by the old node, since the position no longer holds it. A lit wire sends its off signal
  // along its own rules, as a source does.
  if (is_conductor_on(node)) {
    propagation_.receptor_off(pos, conductor_get_rules(node).list());
  } else if (is_receptor_on(node)) {
    propagation_.receptor_off(pos, receptor_get_rules(node).list());
  }
  execute_autoconnect_hooks_queue(pos, node);
}

std::vector<ItemPile> CircuitServices::on_blastnode(NodePos pos) {
  // Read before clearing, as both the off signals and the drops depend on what stood here.
  const Node node = game_.map.read_node(pos);
  game_.map.clear_node(pos);
  on_dignode(pos, node);
  return node_drop_list(game_, node.name(), "");
}

std::function<std::vector<ItemPile>(Game&, NodePos)> CircuitServices::blast_handler() {
  return [this](Game&, NodePos pos) { return on_blastnode(pos); };
}

void CircuitServices::register_autoconnect_hook(std::string_view name, const AutoconnectHook& hook) {
  const auto known = std::ranges::find(hooks_, name, &std::pair<std::string, AutoconnectHook>::first);
  if (known != hooks_.end()) {
    // A replaced hook keeps its place in the running order.
    known->second = hook;
  } else {
    hooks_.emplace_back(std::string(name), hook);
  }

  // The function holds its own copy of the hook, so replacing one has to update both this and the
  // list.
  queue_.add_function(hook_function_name(name), [this, hook](NodePos pos, std::span<const Value> params) {
    if (params.empty()) return;
    if (const std::optional<Node> node = node_from_value(params[0], game_.items.table())) hook(pos, *node);
  });
}

void CircuitServices::execute_autoconnect_hooks_now(NodePos pos, Node node) {
  // By index: a hook may register another.
  for (std::size_t index = 0; index < hooks_.size(); ++index) {
    // A copy, because a registration made by the hook may move the list's entries while it runs.
    const AutoconnectHook hook = hooks_[index].second;
    hook(pos, node);
  }
}

void CircuitServices::execute_autoconnect_hooks_queue(NodePos pos, Node node) {
  // The dug node travels as a parameter, since the map no longer shows it when the hook runs.
  for (const auto& [name, hook] : hooks_)
    queue_.add_action(pos, hook_function_name(name), value_list(node_value(node)));
}

void CircuitServices::register_node(std::string_view name, NodeTypeDef common, const TwinChange& off_change,
                                    const TwinChange& on_change) {
  // For ":wire" the base is "wire" and the default drop "wire_off", while the types are still
  // defined as ":wire_on" and ":wire_off".
  const std::string base_name(name.starts_with(':') ? name.substr(1) : name);
  if (std::holds_alternative<std::monostate>(common.dig_yield)) common.dig_yield = base_name + "_off";
  if (!common.handle_blast) common.handle_blast = blast_handler();

  const auto define_twin = [&](PowerState state, const TwinChange& change, NodeTypeDef twin) {
    // Set before the change runs, so a change that assigns the whole item loses this mark, and
    // flipstate then ignores the node.
    twin.item.extensions.set(CircuitTwin{base_name, state});
    if (change) change(twin);
    std::string twin_name(name);
    twin_name.append("_").append(power_state_text(state));
    game_.items.define_node(twin_name, std::move(twin));
  };
  // The second twin takes the common part itself rather than a copy.
  define_twin(PowerState::on, on_change, common);
  define_twin(PowerState::off, off_change, std::move(common));
}

}  // namespace terravox
