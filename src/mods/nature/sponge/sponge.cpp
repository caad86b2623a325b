/*
 * Registers a sponge that dries its surroundings by filling them with invisible stop nodes.
 * Placing the dry sponge runs absorb, which writes the stops and may turn the sponge wet; removing
 * either sponge runs release, which clears them. Smelting turns a wet sponge dry, and the
 * generator puts wet ones on deep sand.
 */
#include "mods/nature/sponge/sponge.hpp"

#include "builtin/game/generation_registry.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {
namespace {

constexpr char liquid_stop[] = "sponge:liquid_stop";
constexpr char dry_sponge[] = "sponge:sponge";
constexpr char wet_sponge[] = "sponge:wet_sponge";

/// How far the sponge reaches on each axis.
constexpr int sponge_reach = 3;
/// A sponge that takes up more liquid cells than this turns wet.
constexpr int cells_that_leave_it_dry = 3;
constexpr double drying_seconds = 4;

// absorb and release share this cube, so that release reaches every cell where absorb may have put
// a stop.
NodeArea sponge_cube(NodePos pos) {
  return NodeArea::around(pos, sponge_reach);
}

// Air counts too, or liquid could flow back through the gaps. A stop is neither air nor liquid, so
// one set by another sponge is not taken or counted again, and the sponge's own cell is passed
// over as well.
bool takes_up(Node node) {
  const NodeTypeDef* definition = node.definition();
  if (!definition) return false;
  return node.is_air() || definition->render_style == RenderStyle::liquid_shape ||
         definition->render_style == RenderStyle::flowing_liquid_shape;
}

/// Every free or liquid cell of the cube gets a stop that liquid cannot flow into. Cells protected against the placer
/// are left as they are.
bool absorb(Game& game, NodePos pos, PlayerHandle placer, ItemPile&, const AimTarget&) {
  const std::string& name = placer.player_login_name();
  // When the sponge's own cell is protected against the placer, no stops are set and it stays dry.
  if (game.operations.action_protected(pos, name)) return false;

  int liquid_cells = 0;
  sponge_cube(pos).for_each([&](NodePos cell) {
    const Node node = game.map.read_node(cell);
    if (!takes_up(node) || game.operations.action_protected(cell, name)) return;
    // Air gets a stop but does not count towards turning wet.
    if (!node.is_air()) ++liquid_cells;
    game.map.write_node(cell, liquid_stop);
  });
  // Three liquid cells leave it dry and four make it wet. The dry sponge releases from its
  // after-dig handler and not on destruct, so this swap leaves the new stops standing; the wet
  // sponge clears them later.
  if (liquid_cells > cells_that_leave_it_dry) game.map.write_node(pos, wet_sponge);
  return false;
}

/// Lets the liquid flow back into the cube, also where another sponge's stops stand.
void release(Game& game, NodePos pos) {
  sponge_cube(pos).for_each([&](NodePos cell) {
    // Only stops are cleared, so whatever was built inside the cube meanwhile remains.
    if (game.map.read_node(cell).is(liquid_stop)) game.map.clear_node(cell);
  });
}

void define_sponge_nodes(Game& game, const Translator& S) {
  // Players can walk through a stop, cannot point at it, and can build into its cell because it is
  // replaceable.
  game.items.define_node(liquid_stop, {
                                          .item = {.group_ratings = {{"not_in_creative_inventory", 1}}},
                                          .render_style = RenderStyle::invisible_shape,
                                          .light_param_mode = LightParamMode::stores_light,
                                          .passes_sunlight = true,
                                          .is_solid = false,
                                          .is_pointable = false,
                                          .is_replaceable = true,
                                          .dig_yield = std::string(),
                                      });

  const GroupRatings sponge_groups{{"snappy", 2}, {"choppy", 2}, {"oddly_breakable_by_hand", 3}, {"flammable", 3}};
  // Absorbing hangs on the after-place handler, so a sponge that is written to the map in another
  // way stays passive.
  game.items.define_node(
      dry_sponge, {
                      .item = {.item_title = S("Sponge"), .group_ratings = sponge_groups.with({{"not_cuttable", 1}})},
                      .face_textures = {"sponge_sponge.png"},
                      .handle_after_place = absorb,
                      .handle_after_dig = [](Game& owner, NodePos pos, Node, const ExportedMetadata&,
                                             PlayerHandle) { release(owner, pos); },
                  });
  // It has no after-place handler, so a wet sponge absorbs nothing when placed.
  game.items.define_node(wet_sponge,
                         {
                             .item = {.item_title = S("Wet Sponge"),
                                      .group_ratings = sponge_groups.with({{"not_in_creative_inventory", 1}})},
                             .face_textures = {"sponge_sponge_wet.png"},
                             .handle_destruct = release,
                         });
}

}  // namespace

void define_sponge(Game& game) {
  define_sponge_nodes(game, game.tongulib.translator_for("sponge"));
  game.crafts.define_recipe(
      SmeltingRecipe{.recipe_output = dry_sponge, .recipe_input = wet_sponge, .cook_seconds = drying_seconds});
  // Only at y = -12 or lower, on sand with water sources near. overwrite_existing lets the sponge
  // take a cell that already holds water.
  game.generation.define_decoration({
      .deco_id = "sponge:sponges",
      .placed_on_nodes = {"default:sand"},
      .fill_fraction = 0.0003,
      .highest_y = -12,
      .near_nodes = {"default:water_source"},
      .near_count = 3,
      .deco_nodes = {wet_sponge},
      .placement_flags = {.overwrite_existing = true},
  });
}

}  // namespace terravox
