/*
 * Makes a torch out of three nodes, one each for floor, wall and ceiling, that a player sees as a
 * single item. register_torch gives them common behaviour and registers them under the plain name,
 * "_wall" and "_ceiling". On placing, the side that was aimed at picks the node; on digging or
 * flooding, each turns back into the plain item.
 */
#include "mods/world/default/nodes/torch.hpp"

#include "builtin/game/interaction/facing.hpp"
#include "builtin/game/interaction/placing.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/objects/objects.hpp"
#include "platform/players/effects.hpp"

namespace terravox {
namespace {

// Values of wall_mount_from_direction; any other value means one of the walls.
constexpr int on_ceiling = 0;
constexpr int on_floor = 1;

std::string torch_for_mounting(const std::string& name, int mounting) {
  if (mounting == on_floor) return name;
  return name + (mounting == on_ceiling ? "_ceiling" : "_wall");
}

PileResult place_torch(Game& game, const std::string& name, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
  // The node that is pointed at goes first. If it gives an answer, no torch is placed.
  if (auto answer = let_pointed_node_answer(game, pile, placer, aim)) return answer;

  // The direction runs from the torch's place to its support. Aiming at a ceiling gives a support
  // one node higher, hence (0, 1, 0), mounting 0 and "default:torch_ceiling".
  const int mounting = wall_mount_from_direction((aim.aim_node_pos - aim.aim_place_pos).center());
  // The pile bears the mounted node's name only while it is being placed, so that the default
  // placing puts that node down. It must be named back afterwards, or the player would be left
  // holding wall torches. Both names have to be registered, as their types are dereferenced.
  pile.pile_set_item_name(*game.items.make_node(torch_for_mounting(name, mounting)).type);
  game.operations.place_item_default(pile, placer, aim, mounting);
  pile.pile_set_item_name(*game.items.make_node(name).type);
  return pile;
}

void wash_torch_away(Game& game, const std::string& name, NodePos pos, Node liquid) {
  game.objects.drop_item_at(pos.center(), game.items.make_item_pile(name));
  // The item drops in any liquid, but the hiss is left out for one that ignites, such as lava.
  if (liquid.rating("igniter") != 0) return;

  game.effects.play_sound({"default_cool_lava"}, {.at_position = pos.center(), .sound_gain = 0.1, .hear_distance = 16});
}

// Overwrites these fields whatever the caller put in them; title, textures, light and sounds stay
// the caller's.
void make_torch(NodeTypeDef& torch, const std::string& name) {
  torch.render_style = RenderStyle::model_shape;
  torch.light_param_mode = LightParamMode::stores_light;
  torch.param2_mode = Param2Mode::wall_facing;
  torch.passes_sunlight = true;
  torch.is_solid = false;
  torch.is_floodable = true;
  torch.dig_yield = name;
  torch.item.can_point_liquids = false;
  // The handlers capture a copy of the name, as they outlive the string in register_torch.
  torch.item.handle_place = [name](Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
    return place_torch(game, name, pile, placer, aim);
  };
  torch.handle_flood = [name](Game& game, NodePos pos, Node, Node liquid) {
    wash_torch_away(game, name, pos, liquid);
    return false;
  };
}

}  // namespace

void register_torch(Game& game, std::string_view name, NodeTypeDef torch) {
  const std::string item_name(name);
  // Changes the one shared definition and registers a copy of it, so whatever is set between two
  // calls carries over to the later forms.
  const auto define_mounted = [&](std::string_view suffix, std::string_view model, NodeBoxes selection) {
    torch.mesh_file = model;
    torch.select_boxes = std::move(selection);
    game.items.define_node((":" + item_name).append(suffix), torch);
  };

  make_torch(torch, item_name);
  define_mounted("", "torch_floor.obj",
                 {.box_kind = BoxKind::wall_set, .wall_bottom_box = {-0.125, -0.5, -0.125, 0.125, 0.125, 0.125}});

  // Has to come after the floor form, which is the one that the creative inventory shows.
  torch.item.group_ratings.set("not_in_creative_inventory", 1);
  define_mounted("_wall", "torch_wall.obj",
                 {.box_kind = BoxKind::wall_set, .wall_side_box = {-0.5, -0.5, -0.125, -0.125, 0.125, 0.125}});
  define_mounted("_ceiling", "torch_ceiling.obj",
                 {.box_kind = BoxKind::wall_set, .wall_top_box = {-0.125, -0.0625, -0.3125, 0.125, 0.5, 0.125}});
}

void define_torch(Game& game) {
  constexpr TileAnimation flicker{.frame_width = 32, .frame_height = 32, .loop_seconds = 2};
  NodeTypeDef torch{
      .item = {.item_title = "Torch",
               .icon_texture = "default_torch.png",
               .held_texture = "default_torch.png",
               .group_ratings =
                   {{"choppy", 2}, {"dig_immediate", 3}, {"flammable", 1}, {"attached_node", 1}, {"torch", 1}}},
      .face_textures = {{"default_torch_animated.png", {.tile_animation = flicker}}},
      .light_emission = 12,
      .node_sound_set = node_sound_wood_defaults(),
  };
  register_torch(game, "default:torch", std::move(torch));

  // Coal above a stick, in one column, makes four torches.
  game.crafts.define_recipe(ShapedRecipe{"default:torch 4", {{"group:coal"}, {"default:stick"}}});
  game.crafts.define_recipe(BurnableRecipe{"default:torch", 7});
}

}  // namespace terravox
