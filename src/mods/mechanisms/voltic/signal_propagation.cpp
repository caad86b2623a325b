#include "mods/mechanisms/voltic/signal_propagation.hpp"

#include <utility>

#include "mods/mechanisms/voltic/action_values.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

/// Visits the frontier breadth-first from (pos, link), skipping positions without a node, until it is empty or
/// `visit` gives false. Depth is the running count of entries taken, dead ends included, so that the devices met
/// earlier act first. False when `visit` stopped the walk. The frontier is the caller's, so that its room is kept
/// from walk to walk.
template <typename Visit>
bool walk(CircuitMap& map, std::vector<WalkEntry>& frontier, NodePos pos, const CircuitRule& link, Visit visit) {
  frontier.clear();
  frontier.push_back({pos, link});
  for (std::size_t next = 0; next < frontier.size(); ++next) {
    // A copy: the visit appends to the frontier, which may move its entries.
    const WalkEntry entry = frontier[next];
    const std::optional<Node> node = map.get_node_force(entry.pos);
    const int depth = static_cast<int>(next) + 1;
    if (node && !visit(entry, *node, depth)) return false;
  }
  return true;
}

/// Calls `each` with every rule that the node at `from + rule` has in the role given and that leads back to `from`.
template <typename Each>
void for_each_rule_back(CircuitMap& map, NodePos from, const CircuitRule& rule,
                        std::optional<NodeRules> (*rules_of)(Node), Each each) {
  const NodePos neighbour = from + rule.offset;
  const std::optional<Node> node = map.get_node_force(neighbour);
  const std::optional<NodeRules> rules = node ? rules_of(*node) : std::nullopt;
  if (!rules) return;

  rules->for_each([&](const CircuitRule& candidate) {
    if (neighbour + candidate.offset == from) each(candidate);
  });
}

/// Queues the node at `from + rule` once for each of its links back to `from`, the node that sends to it.
void append_links(CircuitMap& map, std::vector<WalkEntry>& frontier, NodePos from, const CircuitRule& rule) {
  const NodePos pos = from + rule.offset;
  for_each_rule_back(map, from, rule, get_any_inputrules, [&](const CircuitRule& link) {
    frontier.push_back({pos, link});
  });
}

/// Whether any of the rules of the node at `neighbour` leads back to `from`.
bool leads_back(const std::optional<NodeRules>& rules, NodePos neighbour, NodePos from) {
  bool is_linked = false;
  if (rules) rules->for_each([&](const CircuitRule& candidate) { is_linked |= neighbour + candidate.offset == from; });
  return is_linked;
}

/// On one read of the node at `from + rule`: false, appending nothing, when it is a powered source that sends back
/// to `from`; otherwise it is queued as `append_links` queues it.
bool append_links_unless_source(CircuitMap& map, std::vector<WalkEntry>& frontier, NodePos from,
                                const CircuitRule& rule) {
  const NodePos pos = from + rule.offset;
  const std::optional<Node> node = map.get_node_force(pos);
  if (!node) return true;
  if (is_receptor_on(*node) && leads_back(get_any_outputrules(*node), pos, from)) return false;

  const std::optional<NodeRules> inputs = get_any_inputrules(*node);
  if (!inputs) return true;
  inputs->for_each([&](const CircuitRule& link) {
    if (pos + link.offset == from) frontier.push_back({pos, link});
  });
  return true;
}

/// A device as it is when its action runs, which may be another twin than when the action was queued.
struct DeviceAt {
  Node node;
  const Effector& effector;
};

std::optional<DeviceAt> device_at(CircuitMap& map, NodePos pos) {
  const std::optional<Node> node = map.get_node_force(pos);
  const Effector* effector = node ? get_effector(*node) : nullptr;
  if (!effector) return std::nullopt;
  return DeviceAt{*node, *effector};
}

/// The one rule of an action's parameters, or nothing when they hold no rule first.
std::optional<CircuitRule> first_rule(std::span<const Value> params) {
  return params.empty() ? std::nullopt : rule_from_value(params[0]);
}

/// Nothing when parameters are given but hold no rule list.
std::optional<RuleList> rules_param(std::span<const Value> params) {
  if (params.empty()) return default_rules();
  return rules_from_value(params[0]);
}

}  // namespace

SignalPropagation::SignalPropagation(Game& game, ActionQueue& queue, CircuitMap& map, double signal_delay)
    : game_(game), queue_(queue), map_(map), signal_delay_(signal_delay) {
  add_queue_functions();
}

void SignalPropagation::add_queue_functions() {
  queue_.add_function("receptor_on", [this](NodePos pos, std::span<const Value> params) {
    if (const std::optional<RuleList> rules = rules_param(params)) run_receptor_on(pos, *rules);
  });
  queue_.add_function("receptor_off", [this](NodePos pos, std::span<const Value> params) {
    if (const std::optional<RuleList> rules = rules_param(params)) run_receptor_off(pos, *rules);
  });
  add_device_function("activate", &Effector::action_on);
  add_device_function("deactivate", &Effector::action_off);
  queue_.add_function("change", [this](NodePos pos, std::span<const Value> params) {
    const std::optional<CircuitRule> rule = first_rule(params);
    const std::optional<PowerState> state = params.size() > 1 ? power_state_from_value(params[1]) : std::nullopt;
    const std::optional<DeviceAt> device = device_at(map_, pos);
    if (rule && state && device && device->effector.action_change) {
      device->effector.action_change(game_, pos, device->node, *rule, *state);
    }
  });
}

void SignalPropagation::add_device_function(std::string_view name, DeviceHandler handler) {
  queue_.add_function(name, [this, handler](NodePos pos, std::span<const Value> params) {
    const std::optional<CircuitRule> rule = first_rule(params);
    const std::optional<DeviceAt> device = device_at(map_, pos);
    if (rule && device && device->effector.*handler) (device->effector.*handler)(game_, pos, device->node, *rule);
  });
}

FlatRules SignalPropagation::rules_link_rule_all(NodePos output, const CircuitRule& rule) {
  FlatRules links;
  for_each_rule_back(map_, output, rule, get_any_inputrules, [&](const CircuitRule& link) { links.push_back(link); });
  return links;
}

FlatRules SignalPropagation::rules_link_rule_all_inverted(NodePos input, const CircuitRule& rule) {
  FlatRules links;
  for_each_rule_back(map_, input, rule, get_any_outputrules,
                     [&](const CircuitRule& link) { links.push_back(invert_rule(link)); });
  return links;
}

std::vector<NodePos> SignalPropagation::is_powered(NodePos pos, const CircuitRule* rule) {
  std::vector<NodePos> sources;
  const std::optional<Node> node = map_.get_node_force(pos);
  const std::optional<NodeRules> inputs = node ? get_any_inputrules(*node) : std::nullopt;
  if (!inputs) return sources;

  const auto look_along = [&](const CircuitRule& candidate) {
    // `back` is the sender's rule that leads here.
    for_each_rule_back(map_, pos, candidate, get_any_outputrules, [&](const CircuitRule& back) {
      const NodePos sender = pos - back.offset;
      const std::optional<Node> sending = map_.get_node_force(sender);
      if (sending && (is_conductor_on(*sending, &back) || is_receptor_on(*sending))) sources.push_back(sender);
    });
  };
  if (rule) {
    look_along(*rule);
  } else {
    inputs->for_each(look_along);
  }
  return sources;
}

bool SignalPropagation::is_power_on(NodePos pos, const CircuitRule* rule) {
  const std::optional<Node> node = map_.get_node_force(pos);
  return node && (is_conductor_on(*node, rule) || is_receptor_on(*node));
}

bool SignalPropagation::is_power_off(NodePos pos, const CircuitRule* rule) {
  const std::optional<Node> node = map_.get_node_force(pos);
  return node && (is_conductor_off(*node, rule) || is_receptor_off(*node));
}

void SignalPropagation::activate(NodePos pos, Node node, const CircuitRule* rule, int depth) {
  queue_effector(pos, node, rule, depth, "activate");
}

void SignalPropagation::deactivate(NodePos pos, Node node, const CircuitRule* rule, int depth) {
  queue_effector(pos, node, rule, depth, "deactivate");
}

void SignalPropagation::changesignal(NodePos pos, Node node, const CircuitRule* rule, PowerState new_state, int depth) {
  if (!rule) {
    effector_get_rules(node).for_each(
        [&](const CircuitRule& each) { changesignal(pos, node, &each, new_state, depth + 1); });
    return;
  }
  // The tag keeps a change from replacing an activation of the same rule, and the reverse.
  queue_.add_action(pos, "change", value_list(rule_value(*rule), power_state_value(new_state)),
                    {.time = signal_delay_,
                     .overwrite_check = Value::list(value_list(Value("change"), rule_value(*rule))),
                     .priority = 1.0 / depth});
}

void SignalPropagation::queue_effector(NodePos pos, Node node, const CircuitRule* rule, int depth,
                                       std::string_view func) {
  if (!rule) {
    effector_get_rules(node).for_each(
        [&](const CircuitRule& each) { queue_effector(pos, node, &each, depth + 1, func); });
    return;
  }
  queue_.add_action(pos, func, value_list(rule_value(*rule)),
                    {.time = signal_delay_, .overwrite_check = rule_value(*rule), .priority = 1.0 / depth});
}

void SignalPropagation::turnon(NodePos pos, const CircuitRule& link) {
  std::vector<WalkEntry> frontier = std::exchange(frontier_room_, {});
  walk(map_, frontier, pos, link, [&](const WalkEntry& entry, Node node, int depth) {
    if (is_conductor_off(node, &entry.link)) {
      const NodeRules rules = conductor_get_rules(node);
      for (const CircuitRule& rule : rules.group_of(entry.link)) append_links(map_, frontier, entry.pos, rule);
      if (const auto twin = get_conductor_on(node, &entry.link)) map_.swap_node_force(entry.pos, *twin);
    } else if (get_effector(node)) {
      changesignal(entry.pos, node, &entry.link, PowerState::on, depth);
      if (is_effector_off(node)) activate(entry.pos, node, &entry.link, depth);
    }
    return true;
  });
  frontier_room_ = std::move(frontier);
}

bool SignalPropagation::turnoff(NodePos pos, const CircuitRule& link) {
  std::vector<Signal> signals;
  std::vector<WalkEntry> frontier = std::exchange(frontier_room_, {});
  const bool is_through = walk(map_, frontier, pos, link, [&](const WalkEntry& entry, Node node, int depth) {
    if (is_conductor_on(node, &entry.link)) {
      const NodeRules rules = conductor_get_rules(node);
      for (const CircuitRule& rule : rules.group_of(entry.link)) {
        if (!append_links_unless_source(map_, frontier, entry.pos, rule)) return false;
      }
      if (const auto twin = get_conductor_off(node, &entry.link)) map_.swap_node_force(entry.pos, *twin);
    } else if (get_effector(node)) {
      signals.push_back({entry.pos, node, entry.link, depth});
    }
    return true;
  });
  frontier_room_ = std::move(frontier);
  if (!is_through) return false;

  // Only now, so that a walk that gives way queues nothing; and against the wires as this walk left them.
  for (const Signal& signal : signals) {
    changesignal(signal.pos, signal.node, &signal.link, PowerState::off, signal.depth);
    if (is_effector_on(signal.node) && is_powered(signal.pos).empty()) {
      deactivate(signal.pos, signal.node, &signal.link, signal.depth);
    }
  }
  return true;
}

void SignalPropagation::receptor_on(NodePos pos, const std::optional<RuleList>& rules) {
  queue_receptor(pos, rules, "receptor_on");
}

void SignalPropagation::receptor_off(NodePos pos, const std::optional<RuleList>& rules) {
  queue_receptor(pos, rules, "receptor_off");
}

void SignalPropagation::queue_receptor(NodePos pos, const std::optional<RuleList>& rules, std::string_view func) {
  if (!rules) return queue_.add_action(pos, func);
  Value listed = rules_value(*rules);
  Value check = listed;
  queue_.add_action(pos, func, value_list(std::move(listed)), {.overwrite_check = std::move(check)});
}

void SignalPropagation::run_receptor_on(NodePos pos, const RuleList& rules) {
  map_.vm_begin();
  for (const CircuitRule& rule : flatten_rules(rules)) {
    for (const CircuitRule& link : rules_link_rule_all(pos, rule)) turnon(pos + rule.offset, link);
  }
  map_.vm_commit();
}

void SignalPropagation::run_receptor_off(NodePos pos, const RuleList& rules) {
  for (const CircuitRule& rule : flatten_rules(rules)) {
    const NodePos neighbour = pos + rule.offset;
    for (const CircuitRule& link : rules_link_rule_all(pos, rule)) {
      map_.vm_begin();
      // The change is queued whether the walk gives way or not.
      changesignal(neighbour, game_.map.read_node(neighbour), &link, PowerState::off, 2);
      if (turnoff(neighbour, link)) {
        map_.vm_commit();
      } else {
        map_.vm_abort();
      }
    }
  }
}

}  // namespace terravox
