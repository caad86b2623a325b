/*
 * Registers a torch that is a source of power, with its recipe and older names. The receptor is on
 * from the start, and nothing here turns it off. The blast handler is taken from circuit during
 * the call, so those services must be ready by then.
 */
#include "mods/mechanisms/bluestone_torch/bluestone_torch.hpp"

#include "builtin/game/items/item_registry.hpp"
#include "mods/mechanisms/voltic/voltic.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "mods/world/default/nodes/torch.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

constexpr char torch_name[] = "bluestone_torch:torch";
constexpr int torch_light = 10;

constexpr std::string_view older_names[] = {"voltics_torch:voltic_torch_off", "voltics_torch:voltic_torch_on"};

}  // namespace

void define_signal_torch(Game& game, Voltic& circuit) {
  constexpr TileAnimation glow{.frame_width = 32, .frame_height = 32, .loop_seconds = 2};
  register_torch(
      game, torch_name,
      {
          .item = {.item_title = "Bluestone Torch",
                   .icon_texture = "bluestone_torch.png",
                   .held_texture = "bluestone_torch.png",
                   .group_ratings =
                       {{"choppy", 2}, {"dig_immediate", 3}, {"flammable", 1}, {"attached_node", 1}, {"torch", 1}},
                   .extensions = Extensions::of(CircuitSpec{.receptor = Receptor{.state = PowerState::on}})},
          .face_textures = {{"bluestone_torch_animated.png", {.tile_animation = glow}}},
          .light_emission = torch_light,
          .node_sound_set = node_sound_wood_defaults(),
          .handle_blast = circuit.services.blast_handler(),
      });
  game.crafts.define_recipe(
      ShapedRecipe{"bluestone_torch:torch 4", {{"voltics:wire_00000000_off"}, {"default:stick"}}});
  // The older off and on names both lead to this one torch, so a place that held the off one now
  // holds a torch that gives power.
  for (const std::string_view old_name : older_names) game.items.define_alias(old_name, torch_name);
}

}  // namespace terravox
