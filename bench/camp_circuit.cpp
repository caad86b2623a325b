/*
 * Builds a camp's lever, wires, lamp and optional piston on levelled stone, then works the lever
 * and reads the results from the map. The constructor fixes the positions that the other methods
 * use. No on or off state is kept between calls.
 */
#include "bench/camp_circuit.hpp"

#include "bench/camp_layout.hpp"
#include "bench/circuit_scenes.hpp"
#include "platform/items/definitions/node_type_def.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

constexpr char blank_wire[] = "voltics:wire_00000000_off";
constexpr char lever_on[] = "voltics_walllever:wall_lever_on";

/// The circuit runs along +x on the camp's −x side, beyond its creatures; the piston pushes towards +z.
constexpr NodePos lever_place{-23, 0, -2};
constexpr int first_wire = lever_lead_length + 1;
// The lead counts among the ten wires, so this comes to 10 whatever its length: a lead of 2 leaves
// places 3 to 10.
constexpr int last_wire = first_wire + CampCircuit::wire_count - lever_lead_length - 1;
constexpr int piston_wire = first_wire + 3;
constexpr NodePos ground_low = lever_place + NodePos{-1, 0, -2};
constexpr NodePos ground_high = lever_place + NodePos{last_wire, 2, 5};
static_assert(ground_high.x < -camp_radius && ground_low.x >= -camp_reach);

}  // namespace

// The lamp's place is worked out from lever_, which must stay declared before lamp_.
CampCircuit::CampCircuit(Game& game, Voltic& circuit, NodePos center, bool has_piston)
    : game_(game), lever_(center + lever_place), lamp_(lever_ + NodePos{last_wire, 0, -1}) {
  // Levelling writes air through the whole box, so it comes before anything is placed.
  level_ground(game, center + ground_low, center + ground_high, "default:stone");
  place_lever_and_lead(game, circuit, lever_);
  for (int x = first_wire; x <= last_wire; ++x)
    place_circuit_node(game, circuit, lever_ + NodePos{x, 0, 0}, blank_wire);
  place_circuit_node(game, circuit, lamp_, circuit_lamp_off);
  if (has_piston) piston_ = place_loaded_piston(game, circuit, lever_ + NodePos{piston_wire, 0, 0});
}

void CampCircuit::turn_lever(PlayerHandle player, bool on) const {
  const Node lever = game_.map.read_node(lever_);
  // Any node but the lit lever counts as off, so a call for off ends here.
  if (lever.is(lever_on) == on) return;
  // Its block may be stored for a moment while the player is knocked far away.
  if (!lever.definition() || !lever.definition()->handle_node_right_click) return;
  ItemPile wielded = player.player_wielded_pile();
  lever.definition()->handle_node_right_click(game_, lever_, lever, player, wielded,
                                              AimTarget::at_node(lever_, lever_ + NodePos{-1, 0, 0}));
}

bool CampCircuit::is_lamp_lit() const {
  return is_lit_lamp(game_.map.read_node(lamp_));
}

bool CampCircuit::is_piston_extended() const {
  return piston_ && is_extended_piston(game_.map.read_node(*piston_));
}

}  // namespace terravox
