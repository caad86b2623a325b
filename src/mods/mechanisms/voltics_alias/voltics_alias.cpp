/*
 * Registers old circuit names as aliases, so that whatever still uses them is led to the present
 * nodes. The pairs sit in one constant table, old name first and target second, and a single pass
 * hands them to the item registry. Nothing is kept here afterwards, as resolving a name is left to
 * the registry. Old names may share a target, as the two spellings of the power plant do, but no
 * old name has two rows.
 */
#include "mods/mechanisms/voltics_alias/voltics_alias.hpp"

#include <string_view>
#include <utility>

#include "builtin/game/items/item_registry.hpp"

namespace terravox {
namespace {

// Three rows of the table lead here: two old wire names and the dust of the default mod. Naming
// the target once keeps them on the same node.
constexpr std::string_view blank_wire = "voltics:wire_00000000_off";

/// In the order in which they were given. The torch names lead on through the torch's own older names.
constexpr std::pair<std::string_view, std::string_view> older_names[] = {
    {"voltics:removestone", "voltics_random:removestone"},
    {"voltics:power_plant", "voltics_powerplant:power_plant"},
    {"voltics:powerplant", "voltics_powerplant:power_plant"},
    {"voltics:crystallamp", "voltics_lamp:lamp_off"},
    {"voltics:voltic", blank_wire},
    {"voltics:object_detector", "voltics_detector:object_detector_off"},
    {"voltics:wireless_inverter", "voltics_wireless:wireless_inverter_on"},
    {"voltics:wireless_receiver", "voltics_wireless:wireless_receiver_off"},
    {"voltics:wireless_transmitter", "voltics_wireless:wireless_transmitter_off"},
    {"voltics:switch", "voltics_switch:voltic_switch_off"},
    {"voltics:button", "voltics_button:button_off"},
    {"voltics:piston", "voltics_pistons:piston_normal_off"},
    {"voltics:blinky_plant", "voltics_blinkyplant:blinky_plant_off"},
    {"voltics:voltic_torch", "voltics_torch:voltic_torch_on"},
    {"voltics:torch", "voltics_torch:voltic_torch_on"},
    {"voltics:hydro_turbine", "voltics_hydroturbine:hydro_turbine_off"},
    {"voltics:pressure_plate_stone", "voltics_pressureplates:pressure_plate_stone_off"},
    {"voltics:pressure_plate_wood", "voltics_pressureplates:pressure_plate_wood_off"},
    {"voltics:voltic_socket", "voltics_brellin:voltic_socket_off"},
    {"voltics:voltic_inverter", "voltics_brellin:voltic_inverter_on"},
    {"voltics:movestone", "voltics_movestones:movestone"},
    {"voltics:sticky_movestone", "voltics_movestones:sticky_movestone"},
    {"voltics:noteblock", "voltics_noteblock:noteblock"},
    {"voltics:microcontroller", "voltics_microcontroller:microcontroller0000"},
    {"voltics:delayer", "voltics_delayer:delayer_off_1"},
    {"voltics:solarpanel", "voltics_solarpanel:solar_panel_off"},
    {"voltics:voltic_off", blank_wire},
    {"default:bluestone_dust", blank_wire},
    {"voltics_pistons:piston_sticky", "voltics_pistons:piston_sticky_on"},
    {"voltics_pistons:piston_normal", "voltics_pistons:piston_normal_on"},
    // Nodes stored under the full names of these pistons, with their state, are upgraded where they are.
    {"voltics_pistons:piston_up_normal", "voltics_pistons:piston_up_normal_on"},
    {"voltics_pistons:piston_down_normal", "voltics_pistons:piston_down_normal_on"},
    {"voltics_pistons:piston_up_sticky", "voltics_pistons:piston_up_sticky_on"},
    {"voltics_pistons:piston_down_sticky", "voltics_pistons:piston_down_sticky_on"},
};

}  // namespace

void define_circuit_aliases(Game& game) {
  // Targets are not looked up here, so a row whose target has no definition is passed on like the
  // others. Both views point at string literals, which live as long as the program.
  for (const auto& [old_name, name] : older_names) game.items.define_alias(old_name, name);
}

}  // namespace terravox
