/*
 * Defines thin panes as pairs of nodes, a flat plate and a joined form with arms, and keeps the
 * placed ones matched to their surroundings. `register_pane` checks a definition, builds both
 * nodes on the common base from `pane_node`, and adds the recipe if there is one. The constructor
 * registers the glass pane and the steel bars this way, then hooks the `PaneUpdater` to placing,
 * digging and block loading. The updater finds its panes by the "pane" rating and tells the forms
 * apart by the "_flat" ending, so the names and groups set here must keep to both.
 */
#include "mods/building/xpanes/xpanes.hpp"

#include <fmt/format.h>

#include "builtin/game/handlers.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/registration.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/building/xpanes/pane_updater.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "support/errors.hpp"

namespace terravox {
namespace {

constexpr double half = 1.0 / 2;
// Half of the full thickness, which is a sixteenth of a node.
constexpr double half_thickness = 1.0 / 32;

// Wide along x and thin along z when unturned. The facing that `PaneUpdater` works out relies on
// this, so a plate laid along z would stand across its neighbours.
constexpr Box flat_plate{-half, -half, -half_thickness, half, half, half_thickness};

// A thin post with an arm for each side: front is -z, left -x, back +z and right +x. Each arm
// starts at the post's surface, 1/32 from the centre, and ends at the cell's border, so the arms
// meet those of the next cell without overlapping the post.
NodeBoxes joined_boxes() {
  return {.box_kind = BoxKind::joining_set,
          .fixed_boxes = {{-half_thickness, -half, -half_thickness, half_thickness, half, half_thickness}},
          .joined_front_box = {{-half_thickness, -half, -half, half_thickness, half, -half_thickness}},
          .joined_left_box = {{-half, -half, -half_thickness, -half_thickness, half, half_thickness}},
          .joined_back_box = {{-half_thickness, -half, half_thickness, half_thickness, half, half}},
          .joined_right_box = {{half_thickness, -half, -half_thickness, half, half, half_thickness}}};
}

void check_pane(std::string_view name, const PaneDef& definition) {
  constexpr std::size_t texture_count = 2;
  if (definition.textures.size() != texture_count) {
    throw ModError(fmt::format("Pane {} needs a face and an edge texture", name));
  }
  if (definition.group_ratings.empty()) throw ModError(fmt::format("Pane {} needs its groups", name));
  // `register_pane` dereferences the count whenever there is a recipe, so this check has to come
  // first. A count without a recipe passes and goes unused.
  if (!definition.recipe.empty() && !definition.recipe_items) {
    throw ModError(fmt::format("Pane {} has a recipe without a count", name));
  }
}

/// What both forms share.
NodeTypeDef pane_node(const PaneDef& definition, std::string_view flat_name) {
  return {.item = {.item_title = definition.item_title},
          .render_style = RenderStyle::box_shape,
          .texture_alpha_mode = TextureAlphaMode::blend,
          .light_param_mode = LightParamMode::stores_light,
          .passes_sunlight = true,
          .is_ground_material = false,
          .dig_yield = definition.dig_yield.value_or(std::string(flat_name)),
          .node_sound_set = definition.node_sound_set};
}

NodeTypeDef flat_pane(const PaneDef& definition, std::string_view flat_name) {
  const std::string& face = definition.textures[0];
  const std::string& edge = definition.textures[1];
  NodeTypeDef pane = pane_node(definition, flat_name);
  pane.item.icon_texture = definition.icon_texture;
  pane.item.held_texture = definition.held_texture;
  // The "pane" rating is added here, so callers need not give it. Without it `update_pane` would
  // skip the node and the load action would not match it.
  pane.item.group_ratings = definition.group_ratings.with({{"pane", 1}});
  // Tiles go top, bottom, +x, -x, +z, -z, so the face texture lands on the two broad sides of
  // `flat_plate` and the edge texture on the four narrow ones.
  pane.face_textures = {edge, edge, edge, edge, face, face};
  pane.shape_boxes = NodeBoxes::fixed({flat_plate});
  // Makes param2 the facing, which `update_pane` sets to turn the plate towards its neighbours.
  pane.param2_mode = Param2Mode::turn_facing;
  // Joined panes grow arms only to the ends of a flat one.
  pane.join_sides = {NodeSide::left, NodeSide::right};
  return pane;
}

// The `joins_with` list serves twice: it decides where the arms grow, and `PaneUpdater::joins_of`
// reads it to choose the form of flat panes too. A group added here therefore also makes flat
// panes turn towards such nodes.
NodeTypeDef joined_pane(const PaneDef& definition, std::string_view flat_name) {
  const std::string& face = definition.textures[0];
  const std::string& edge = definition.textures[1];
  NodeTypeDef pane = pane_node(definition, flat_name);
  pane.item.group_ratings = definition.group_ratings.with({{"pane", 1}, {"not_in_creative_inventory", 1}});
  pane.face_textures = {edge, edge, face, face, face, face};
  pane.shape_boxes = joined_boxes();
  // Nothing carries "glass" at present; the term waits for a node that does.
  pane.joins_with = {"group:pane", "group:stone", "group:glass", "group:wood", "group:tree"};
  return pane;
}

// Six glass give 16 panes and four steel ingots give 12 bars, in both cases as the flat form.
void define_own_panes(Xpanes& panes, const Translator& S) {
  const RecipeRow glass_row{"default:glass", "default:glass", "default:glass"};
  panes.register_pane(
      "pane", {.item_title = S("Glass Pane"),
               .textures = {"default_glass.png", "xpanes_top_glass.png"},
               .group_ratings = {{"snappy", 2}, {"cracky", 3}, {"oddly_breakable_by_hand", 3}, {"glasspane", 1}},
               .node_sound_set = node_sound_glass_defaults(),
               .dig_yield = "",
               .recipe = {glass_row, glass_row},
               .recipe_items = 16});

  const RecipeRow steel_row{"default:steel_ingot", "default:steel_ingot"};
  panes.register_pane("bar", {.item_title = S("Steel Bars"),
                              .textures = {"xpanes_bar.png", "xpanes_bar_top.png"},
                              .icon_texture = "xpanes_bar.png",
                              .held_texture = "xpanes_bar.png",
                              .group_ratings = {{"cracky", 2}},
                              .node_sound_set = node_sound_metal_defaults(),
                              .recipe = {steel_row, steel_row},
                              .recipe_items = 12});
}

// The handlers keep a reference to the updater, which must therefore outlive them.
void keep_panes_in_step(Game& game, PaneUpdater& updater) {
  game.handlers.add_node_place_handler([&updater](const NodePlacement& placement, ItemPile&) {
    // The new node may be no pane at all, in which case this does nothing, but panes beside it may
    // still have to join it.
    updater.update_pane(placement.pos);
    updater.update_neighbours(placement.pos);
    return false;
  });
  // The neighbours are judged by what the map holds, so they let go of the dug node only once it
  // has left its cell.
  game.handlers.add_node_dig_handler([&updater](NodePos pos, Node, PlayerHandle) { updater.update_neighbours(pos); });

  // Blocks stored before panes were kept in step get it once.
  define_node_load_action(game, {.load_action_name = "xpanes:gen2",
                                 .action_label = "Set glass panes",
                                 .match_nodes = {"group:pane"},
                                 .load_action_fn = [&updater](Game&, NodePos pos, Node) {
                                   // Panes side by side are visited several times over. A repeated
                                   // visit that finds the form and facing already right writes
                                   // nothing.
                                   updater.update_pane(pos);
                                   updater.update_neighbours(pos);
                                 }});
}

}  // namespace

// The updater lives on the heap and is made before the handlers that refer to it are added.
Xpanes::Xpanes(Game& game) : game_(game), updater_(std::make_unique<PaneUpdater>(game)) {
  define_own_panes(*this, game.tongulib.translator_for("xpanes"));
  keep_panes_in_step(game, *updater_);
}

// Defined here, where `PaneUpdater` is a complete type, as the `unique_ptr` needs for deleting it;
// the header only declares the class.
Xpanes::~Xpanes() = default;

void Xpanes::register_pane(std::string_view name, const PaneDef& definition) {
  // Comes before any definition, so a rejected pane leaves neither of its nodes behind.
  check_pane(name, definition);
  const std::string flat_name = fmt::format("xpanes:{}_flat", name);
  // The leading colon lets another mod define a name under the "xpanes:" prefix and is not part of
  // the name: "bar" becomes "xpanes:bar_flat" and "xpanes:bar".
  game_.items.define_node(":" + flat_name, flat_pane(definition, flat_name));
  game_.items.define_node(fmt::format(":xpanes:{}", name), joined_pane(definition, flat_name));
  if (definition.recipe.empty()) return;
  game_.crafts.define_recipe(
      ShapedRecipe{fmt::format("{} {}", flat_name, *definition.recipe_items), definition.recipe});
}

}  // namespace terravox
