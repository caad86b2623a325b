/*
 * Defines small circuit nodes whose device handlers write what they are told into one shared list,
 * so that tests can compare which calls came and in which order. Wires and sources carry only
 * their spec, lamps also exchange their own node, and the door records without changing. The
 * handlers hold a pointer to the CircuitParts object, so it must stay where it is while the nodes
 * are in use.
 */
#include "tests/mods/mechanisms/voltic/circuit_parts.hpp"

#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "mods/protocols/circuit_spec.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

std::string at(NodePos pos) {
  return fmt::format("{},{},{}", pos.x, pos.y, pos.z);
}

NodeTypeDef part(CircuitSpec spec) {
  return {.item = {.group_ratings = {{"crumbly", 3}}, .extensions = Extensions::of(std::move(spec))},
          .is_solid = false};
}

}  // namespace

CircuitParts::CircuitParts(Game& game) {
  ItemRegistry& items = game.items;
  items.define_node("parts:wire_off",
                    part({.conductor = Conductor{.state = PowerState::off, .onstate = "parts:wire_on"}}));
  items.define_node("parts:wire_on",
                    part({.conductor = Conductor{.state = PowerState::on, .offstate = "parts:wire_off"}}));
  items.define_node("parts:source_on", part({.receptor = Receptor{.state = PowerState::on}}));
  items.define_node("parts:source_off", part({.receptor = Receptor{.state = PowerState::off}}));

  // Both strings are copied into the handler, because it runs long after this constructor has
  // returned.
  const auto switch_to = [this](std::string name, std::string said) {
    return [this, name, said](Game& game, NodePos pos, Node, const CircuitRule&) {
      trace.push_back(said + " " + at(pos));
      game.map.exchange_node(pos, name);
    };
  };
  // Each lamp has a handler only for the edge that changes it, so an unlit lamp that is told "off"
  // leaves no trace.
  items.define_node("parts:lamp_off", part({.effector = Effector{.action_on = switch_to("parts:lamp_on", "on")}}));
  items.define_node("parts:lamp_on", part({.effector = Effector{.action_off = switch_to("parts:lamp_off", "off")}}));

  const auto note = [this](std::string said) {
    return [this, said](Game&, NodePos pos, Node, const CircuitRule&) { trace.push_back(said + " " + at(pos)); };
  };
  const auto change = [this](Game&, NodePos pos, Node, const CircuitRule&, PowerState state) {
    trace.push_back(fmt::format("change {} {}", power_state_text(state), at(pos)));
  };
  items.define_node(
      "parts:door",
      part({.effector = Effector{.action_on = note("on"), .action_off = note("off"), .action_change = change}}));
}

}  // namespace terravox
