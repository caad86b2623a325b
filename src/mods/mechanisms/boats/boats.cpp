/*
 * Sets up boats at load: the entity, the item that launches it and the recipes. Using the item
 * runs place_boat, which spawns the entity by its name, and the factory given to define_entity
 * then makes a Boat that shares yard_ with the others.
 */
#include "mods/mechanisms/boats/boats.hpp"

#include "builtin/game/interaction/placing.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "builtin/game/registration.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/mechanisms/boats/boat_motion.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/objects/objects.hpp"
#include "platform/server/settings.hpp"

namespace terravox {
namespace {

constexpr double boat_burn_seconds = 20;
/// A new boat rests on the water's surface.
constexpr double launch_height = 0.5;

ObjectProperties boat_body() {
  return {
      .ent_collides_with_nodes = true,
      .ent_collision_box = {-0.6, -0.4, -0.6, 0.6, 0.3, 0.6},
      .ent_visual_kind = VisualKind::mesh_model,
      .ent_mesh_file = "boats_boat.b3d",
      .ent_textures = {"default_acacia_wood.png"},
  };
}

void define_boat_recipes(Game& game) {
  constexpr char wood[] = "group:wood";
  game.crafts.define_recipe(ShapedRecipe{
      .recipe_output = boat_name,
      .recipe_input = {{"", "", ""}, {wood, "", wood}, {wood, wood, wood}},
  });
  game.crafts.define_recipe(BurnableRecipe{.recipe_input = boat_name, .burn_seconds = boat_burn_seconds});
}

}  // namespace

// The factory and the item's handler both keep this, and each Boat keeps a reference to yard_. The
// object must therefore stay at its address and outlive the definitions and every boat.
Boats::Boats(Game& game, PlayerApi& bodies)
    : yard_{game, bodies, game.tongulib.translator_for("boats"), game.settings.single_player_game()} {
  define_entity(game, boat_name, {.initial_object_properties = boat_body(), .make_entity = [this](Game&) {
                                    return std::make_unique<Boat>(yard_);
                                  }});
  game.items.define_craft_item(
      boat_name, {
                     .item_title = yard_.S("Boat"),
                     .icon_texture = "boats_inventory.png",
                     .max_pile_size = 1,
                     .group_ratings = {{"rail", 1}, {"flammable", 2}},
                     .can_point_liquids = true,
                     .handle_place = [this](Game&, ItemPile& pile, PlayerHandle placer,
                                            const AimTarget& aim) { return place_boat(pile, placer, aim); },
                 });
  define_boat_recipes(game);
}

/// A boat goes only onto water. Only a creative player in a game of his own keeps the item.
PileResult Boats::place_boat(ItemPile& pile, PlayerHandle placer, const AimTarget& aim) const {
  Game& game = yard_.game;
  // This comes before the test for water, so that a pointed node with an answer of its own gets
  // the click wherever it stands.
  if (auto answer = let_pointed_node_answer(game, pile, placer, aim)) return answer;
  // This relies on the item being able to point at liquids; otherwise the aim would pass through
  // the water to what lies behind it.
  if (!aim.is_node() || !is_water(game.map.read_node(aim.aim_node_pos))) return pile;

  // For water at y 0 the boat starts at y 0.5, the same height at which float_boat holds it, so it
  // has no way to fall or rise first.
  const ObjectHandle boat = game.objects.spawn_entity(aim.aim_node_pos.center().raised(launch_height), boat_name);
  // The item is taken further down, so a failed spawn costs the player nothing.
  if (!boat) return pile;
  if (placer) boat.obj_set_heading(placer.player_look_yaw());
  const bool keeps_item = yard_.is_single_player && game.operations.creative_for(placer.player_login_name());
  if (!keeps_item) pile.pile_take();
  return pile;
}

}  // namespace terravox
