/*
 * Defines the firefly lamp, its recipe, and the click that turns it back into a bottle and a
 * flying firefly. A right click on the node runs `release_firefly`, which first looks for a cell
 * the player may use and changes the map only once it has one. The new firefly is then handed to
 * the shared creature code so that it starts to act.
 */
#include "mods/nature/fireflies/firefly_bottle.hpp"

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "mods/nature/butterflies/twin_creatures.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {
namespace {

constexpr char bottle[] = "fireflies:firefly_bottle";
constexpr char empty_bottle[] = "vessels:glass_bottle";
// Must stay equal to the name under which `define_fireflies` registers the visible firefly,
// because the release writes this node and the recipe takes it.
constexpr char firefly[] = "fireflies:firefly";
constexpr double lamp_light = 9;
constexpr double glow_seconds = 1.5;

/// The firefly flies two cells up, or one when it cannot; the empty bottle stays. The wielded pile is not touched.
PileResult release_firefly(Game& game, NodePos pos, Node, PlayerHandle player, ItemPile&, const AimTarget&) {
  const std::string& name = player.player_login_name();
  const NodePos first_above = pos.above();
  const NodePos second_above = first_above.above();
  // The cell right above must be air even when the firefly ends up higher, since it leaves through
  // there. Its protection is not asked yet, as it matters only if the firefly has to stay in that
  // cell.
  if (game.operations.position_protected(pos, name) || !game.map.read_node(first_above).is("air")) {
    return std::nullopt;
  }

  NodePos flight = second_above;
  // With the bottle at height 10 the firefly goes to 12 if that cell is free and open to the
  // player, otherwise to 11. If 11 is protected too, the click changes nothing.
  if (game.operations.position_protected(second_above, name) || !game.map.read_node(second_above).is("air")) {
    if (game.operations.position_protected(first_above, name)) return std::nullopt;
    flight = first_above;
  }
  // Both writes wait until every check has passed, so a refused click leaves the lamp whole.
  game.map.write_node(pos, empty_bottle);
  game.map.write_node(flight, firefly);
  // The call takes a position and not a node, so the firefly has to be in the map before it.
  wake_creature(game, flight);
  return std::nullopt;
}

}  // namespace

void define_firefly_bottle(Game& game, const Translator& translate) {
  game.items.define_node(bottle,
                         {
                             .item = {.item_title = translate("Firefly in a Bottle"),
                                      .icon_texture = "fireflies_bottle.png",
                                      .held_texture = "fireflies_bottle.png",
                                      .group_ratings = {{"vessel", 1}, {"dig_immediate", 3}, {"attached_node", 1}}},
                             .render_style = RenderStyle::plant_shape,
                             .face_textures = {Tile("fireflies_bottle_animated.png",
                                                    {.tile_animation = TileAnimation{.loop_seconds = glow_seconds}})},
                             .select_boxes = NodeBoxes::fixed({{-0.25, -0.5, -0.25, 0.25, 0.3, 0.25}}),
                             .light_param_mode = LightParamMode::stores_light,
                             .passes_sunlight = true,
                             .light_emission = lamp_light,
                             .is_solid = false,
                             .node_sound_set = node_sound_glass_defaults(),
                             .handle_node_right_click = release_firefly,
                         });
  // The firefly goes in the row above the bottle.
  game.crafts.define_recipe(ShapedRecipe{bottle, {{firefly}, {empty_bottle}}});
}

}  // namespace terravox
