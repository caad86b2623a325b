/*
 * Sets up the rails, the cart and the recipes in the constructor, then serves the carts while the
 * game runs. `define_cart` gives one name to an entity and an item, and `place_cart` turns the
 * item into a spawned entity that refers back to this object. The carts use that reference to
 * share the track, to let riders off through `manage_attachment` and to report the nodes they
 * handle through `on_rail_step`.
 */
#include "mods/mechanisms/carts/carts.hpp"

#include "builtin/common/scheduler.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "builtin/game/registration.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/mechanisms/carts/cart.hpp"
#include "mods/player/player_api/player_api.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/objects/objects.hpp"
#include "platform/players/effects.hpp"
#include "platform/server/settings.hpp"

namespace terravox {
namespace {

/// The rider sits lower where the platform points at entities by a box of their own.
constexpr double seat_height = independent_selection_box_flag ? -3 : 7;
constexpr Vec3 seat_offset{0, seat_height, -2};
/// The rider looks from lower down, as if sitting in the cart.
constexpr Vec3 riding_camera{0, -4, 0};

constexpr char steel[] = "default:steel_ingot";
constexpr char gold[] = "default:gold_ingot";
constexpr char stick[] = "default:stick";

// The box is one node wide but does not collide with nodes: the track logic of the cart keeps it
// on the rails, not collision.
ObjectProperties cart_body() {
  return {
      .ent_collides_with_nodes = false,
      .ent_collision_box = {-0.5, -0.5, -0.5, 0.5, 0.5, 0.5},
      .ent_visual_kind = VisualKind::mesh_model,
      .ent_mesh_file = "carts_cart.b3d",
      .ent_textures = {"carts_cart.png"},
  };
}

// The number after a name is how many pieces one craft gives: six ingots and one stick make 16
// rails. The detector rail differs from the plain one in a single place, so a changed pattern must
// not become equal to another.
void define_recipes(Game& game) {
  game.crafts.define_recipe(
      ShapedRecipe{"carts:rail 16", {{steel, "", steel}, {steel, stick, steel}, {steel, "", steel}}});
  game.crafts.define_recipe(ShapedRecipe{
      "carts:powerrail 6", {{gold, "", gold}, {gold, stick, gold}, {gold, "voltics:wire_00000000_off", gold}}});
  game.crafts.define_recipe(
      ShapedRecipe{"carts:brakerail 6", {{steel, steel, steel}, {steel, stick, steel}, {steel, steel, steel}}});
  game.crafts.define_recipe(ShapedRecipe{
      "carts:detectorrail 6",
      {{steel, "", steel}, {steel, stick, steel}, {steel, "voltics_pressureplates:pressure_plate_stone_off", steel}}});
  // The start-stop rail is gone: its older name leads to the brake rail.
  game.crafts.define_recipe(
      ShapedRecipe{"carts:startstoprail 2",
                   {{steel, stick, steel}, {steel, "voltics_torch:voltic_torch_on", steel}, {steel, stick, steel}}});
  game.crafts.define_recipe(ShapedRecipe{cart_name, {{steel, "", steel}, {steel, steel, steel}}});
}

}  // namespace

// The members are set before the body runs, which matters because `define_cart` uses `S` and hands
// out `this`.
Carts::Carts(Game& game, Voltic& circuit, PlayerApi& bodies)
    : game(game),
      circuit(circuit),
      bodies(bodies),
      S(game.tongulib.translator_for("carts")),
      is_single_player(game.settings.single_player_game()),
      track(game, path_distance_max) {
  define_rails();
  define_cart();
  define_recipes(game);
}

void Carts::define_cart() {
  // Each cart is made with a reference to this object, which therefore has to outlive it.
  define_entity(game, cart_name, {.initial_object_properties = cart_body(), .make_entity = [this](Game&) {
                                    return std::make_unique<Cart>(*this);
                                  }});
  // An item in the shape of the cart, which is never placed as a node.
  game.items.define_node(
      cart_name, {
                     .item = {.item_title = S("Cart (Sneak+Click to pick up)"),
                              .held_scale = {0.1, 0.1, 0.1},
                              .max_pile_size = 1,
                              .placement_prediction = "",
                              .handle_place = [this](Game&, ItemPile& pile, PlayerHandle placer,
                                                     const AimTarget& aim) { return place_cart(pile, placer, aim); }},
                     .render_style = RenderStyle::model_shape,
                     .render_scale = 0.1,
                     .mesh_file = "carts_cart.b3d",
                     .face_textures = {"carts_cart.png"},
                     .node_sound_set = node_sound_metal_defaults(),
                 });
}

/// On the pointed rail, or on the rail in front of the pointed face. Only a creative player in a game of his own
/// keeps the item.
PileResult Carts::place_cart(ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
  // Each refusal returns the pile as it came, so a click away from the rails does not use up the
  // cart.
  if (!aim.is_node()) return pile;
  std::optional<NodePos> rail;
  if (track.is_rail(aim.aim_node_pos)) {
    rail = aim.aim_node_pos;
  } else if (track.is_rail(aim.aim_place_pos)) {
    rail = aim.aim_place_pos;
  }
  if (!rail) return pile;

  // The item is taken only further down, once the spawn has given a cart, so a failed spawn costs
  // nothing.
  const ObjectHandle object = game.objects.spawn_entity(rail->center(), cart_name);
  Cart* const cart = object.entity_as<Cart>();
  if (!cart) return pile;
  // A cart placed without a player is given no owner here.
  if (placer) cart->set_owner(placer.player_login_name());
  game.effects.play_sound({"default_place_node_metal", 0.5}, {.at_position = aim.aim_place_pos.center()});
  const bool keeps_item = is_single_player && game.operations.creative_for(placer.player_login_name());
  if (!keeps_item) pile.pile_take();
  return pile;
}

void Carts::manage_attachment(PlayerHandle player, ObjectHandle object) {
  if (!player) return;
  const bool seated = static_cast<bool>(object);
  // A player already in the wanted state is left alone. Someone seated on one object is therefore
  // not moved to another; he has to be let off first.
  if (bodies.player_attached(player) == seated) return;
  // This record must change together with the real attachment, because the check above relies on
  // it.
  bodies.set_player_attached(player, seated);
  if (seated) {
    player.obj_attach_to(object, {.offset = seat_offset});
    player.player_set_camera_offsets(riding_camera, riding_camera);
  } else {
    // Both camera offsets are reset as well, or the player would go on looking from the height of
    // the seat.
    player.obj_detach();
    player.player_set_camera_offsets({}, {});
  }
}

// Called by `Cart::record_node` whatever the kind of the rail.
void Carts::on_rail_step(NodePos pos) {
  signal_detector_rail(pos);
}

}  // namespace terravox
