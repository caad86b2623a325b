/*
 * Registers the workbench nodes with their recipes, burn time and updater, and answers what
 * players do with a placed bench. Every kind gets the same handlers, which work through the one
 * `Workbench` object, while the state of a single bench sits in its node metadata: the lists, the
 * form text and the layout version. `set_up` writes that state for a new bench and for one of
 * another layout. Puts and takes then drive the carving offers and the repair, and form fields
 * switch the page or empty the bench.
 */
#include "mods/player/workbench/workbench.hpp"

#include <utility>

#include <fmt/format.h>

#include "builtin/game/interaction/protection.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/player/craftguide/guide_state.hpp"
#include "mods/player/pagedeck/pagedeck.hpp"
#include "mods/player/workbench/anvil.hpp"
#include "mods/player/workbench/bench_lists.hpp"
#include "mods/player/workbench/carved_shapes.hpp"
#include "mods/player/workbench/craft_all.hpp"
#include "mods/world/default/containers/container_rules.hpp"
#include "mods/world/default/layout_version.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"

namespace terravox {
namespace {

/// Of a bench's metadata. Benches of another version are set up anew when their block loads.
constexpr std::string_view layout_version = "6";

/// The lists that hold real items, each in one slot. Dropping the shapes on offer too would duplicate their blocks.
constexpr std::string_view item_lists[] = {bench_lists::blocks, bench_lists::tool, bench_lists::hammer, split_list};

// One row per kind of wood, which `define_benches` turns into a node and its recipe.
struct BenchKind {
  std::string_view name;
  std::string_view title;
  // Fills all four cells of the 2x2 recipe.
  std::string_view material;
  // The base image. With `default_wood.png` the top tile becomes
  // `default_wood.png^workbench_top.png`, which draws the second image over the first.
  std::string_view texture;
};

constexpr BenchKind bench_kinds[] = {
    {"workbench:workbench", "Apple Wood Workbench", "default:wood", "default_wood.png"},
    {"workbench:workbench_acacia_wood", "Acacia Wood Workbench", "default:acacia_wood", "default_acacia_wood.png"},
    {"workbench:workbench_birch_wood", "Birch Wood Workbench", "default:birch_wood", "default_birch_wood.png"},
    {"workbench:workbench_jungle_wood", "Jungle Wood Workbench", "default:junglewood", "default_junglewood.png"},
    {"workbench:workbench_pine_wood", "Pine Wood Workbench", "default:pine_wood", "default_pine_wood.png"},
    {"workbench:workbench_cherry_blossom_wood", "Cherry Blossom Wood Workbench", "default:cherry_blossom_wood",
     "default_cherry_blossom_wood.png"},
};

// The definition has no handlers yet; `add_handlers` fills them in afterwards.
NodeTypeDef make_bench(const BenchKind& kind, const Translator& translate) {
  const Tile top = fmt::format("{}^workbench_top.png", kind.texture);
  const Tile side = fmt::format("{}^workbench_sides.png", kind.texture);
  const Tile front = fmt::format("{}^workbench_front.png", kind.texture);
  return {
      .item = {.item_title = translate(kind.title),
               .group_ratings = {{"cracky", 2}, {"choppy", 2}, {"oddly_breakable_by_hand", 1}, {"flammable", 2}}},
      .face_textures = {top, top, side, side, front, front},
      .light_param_mode = LightParamMode::stores_light,
      .param2_mode = Param2Mode::turn_facing,
      .node_sound_set = node_sound_wood_defaults(),
  };
}

InventoryHandle inventory_at(const Game& game, NodePos pos) {
  return game.map.node_metadata_at(pos).meta_node_inventory();
}

// Empties two inventories: the craft grid, which belongs to the player, and the lists of the bench
// itself.
void return_contents(Game& game, NodePos pos, PlayerHandle player) {
  const Vec3 bench_top = pos.above().center();
  drop_list_at(game, player.player_inventory_handle(), "craft", bench_top);

  const InventoryHandle bench = inventory_at(game, pos);
  // The shapes are only offers made from the block, so this list is reset without a drop; the loop
  // below drops the block itself.
  bench.inv_replace_list(bench_lists::shapes);
  for (const std::string_view list : item_lists) drop_list_at(game, bench, list, bench_top);
}

/// Not on every removal: whatever moves a bench takes its lists along.
void drop_contents_after_dig(Game& game, NodePos pos, Node /*bench*/, const ExportedMetadata& metadata,
                             PlayerHandle /*digger*/) {
  // The node is already dug when this runs, so the lists come from the exported metadata and not
  // from `inventory_at`.
  for (const std::string_view name : item_lists) {
    const InventoryList* list = metadata.exported_lists.find(name);
    if (!list) continue;
    for (const ItemPile& pile : list->slots) game.objects.drop_item_at(pos.above().center(), pile);
  }
}

}  // namespace

// `pages_` is built from `translate_`, so the header must keep declaring `translate_` first:
// members are initialised in declaration order. The handlers registered here capture `this`, so
// the object has to stay at its address as long as the game can call them.
Workbench::Workbench(Game& game, const DefaultMod& base, PageDeck& page_deck)
    : game_(game),
      page_deck_(page_deck),
      translate_(game.tongulib.translator_for("workbench")),
      pages_(base, translate_),
      carving_(game) {
  define_benches();
  define_hammer(game, translate_);
}

void Workbench::define_benches() {
  std::vector<std::string> names;
  for (const BenchKind& kind : bench_kinds) {
    // The next `emplace_back` may move the strings, so this reference is used within one pass
    // only.
    const std::string& name = names.emplace_back(kind.name);
    NodeTypeDef bench = make_bench(kind, translate_);
    // Has to come before the definition is moved into the registry below.
    add_handlers(bench);
    game_.crafts.define_recipe(ShapedRecipe{name, {{kind.material, kind.material}, {kind.material, kind.material}}});
    game_.items.define_node(name, std::move(bench));
  }
  game_.crafts.define_recipe(BurnableRecipe{.recipe_input = "workbench:workbench", .burn_seconds = 30});

  // One constant supplies the updater's name (`workbench:updater_v6`), the version handed to it
  // and, through `set_up`, the mark on each bench, so the three change together.
  define_layout_updater(game_, {.name = fmt::format("workbench:updater_v{}", layout_version),
                                .label = "Workbench updater",
                                .nodes = std::move(names),
                                .version = std::string(layout_version),
                                .rewrite = [this](Game&, NodePos pos, Node) { set_up(pos); }});
}

void Workbench::add_handlers(NodeTypeDef& bench) {
  bench.handle_construct = [this](Game&, NodePos pos) { set_up(pos); };
  bench.handle_node_timer = repair_step;
  bench.handle_after_dig = drop_contents_after_dig;
  bench.handle_form_fields = [this](Game&, NodePos pos, const FormFields& fields, PlayerHandle player) {
    handle_fields(pos, fields, player);
  };

  // Moves between the bench's own slots are refused. Offers, charges and repairs hang on the put
  // and take handlers, and no handler is set for a move.
  bench.permit_inventory_move = [](Game&, NodePos, const InventoryMove&) { return 0; };
  bench.permit_inventory_put = [this](Game&, NodePos, const InventoryTransfer& put) { return permit_put(put); };
  guard_inventory(bench);
  bench.handle_inventory_put = [this](Game&, NodePos pos, const InventoryTransfer& put) { handle_put(pos, put); };
  bench.handle_inventory_take = [this](Game&, NodePos pos, const InventoryTransfer& take) { handle_take(pos, take); };
}

// The updater runs this on existing benches too, which puts them back on the crafting page.
void Workbench::set_up(NodePos pos) const {
  const InventoryHandle bench = inventory_at(game_, pos);
  for (const std::string_view list : item_lists) bench.inv_set_list_size(list, 1);
  bench.inv_set_list_size(bench_lists::shapes, static_cast<int>(carved_shapes().size()));

  const NodeMetadata metadata = game_.map.node_metadata_at(pos);
  metadata.meta_put_text(hover_text, translate_("Workbench"));
  // The page is stored with the bench and not with the player, so a page change applies to whoever
  // opens this bench next.
  metadata.meta_put_text(node_form, pages_.crafting.text());
  mark_layout_version(game_, pos, layout_version);
}

// Returns how many items of the pile may go in. The shapes list matches no case, so a pile of ten
// put there gets 0: players can take from it but not add to it.
int Workbench::permit_put(const InventoryTransfer& put) const {
  // Here the count comes from `split_share`, whereas the other lists take the whole pile or
  // nothing.
  if (put.list == split_list) return split_share(put.pile);

  const bool belongs_there = (put.list == bench_lists::blocks && carving_.accepts(put.pile)) ||
                             (put.list == bench_lists::tool && is_repairable(put.pile)) ||
                             (put.list == bench_lists::hammer && put.pile.is(hammer_item));
  return belongs_there ? put.pile.pile_count() : 0;
}

void Workbench::handle_put(NodePos pos, const InventoryTransfer& put) const {
  if (put.list == bench_lists::blocks) carving_.offer_shapes(inventory_at(game_, pos));
  // Tool and hammer may arrive in either order, so both slots try to start the repair.
  if (put.list == bench_lists::tool || put.list == bench_lists::hammer) start_repair(game_, pos);
}

// A changed block changes the offers, and a taken shape has to be charged against the block, or it
// would be free.
void Workbench::handle_take(NodePos pos, const InventoryTransfer& take) const {
  if (take.list == bench_lists::blocks) carving_.offer_shapes(inventory_at(game_, pos));
  if (take.list == bench_lists::shapes) carving_.charge_for_shapes(inventory_at(game_, pos), take);
}

void Workbench::handle_fields(NodePos pos, const FormFields& fields, PlayerHandle player) {
  // This also covers closing the form: when protection keeps the player out, nothing is dropped
  // and the page stays.
  if (!player || is_protected_from(game_, pos, player)) return;

  // There is no return here. Unless a page button came with it, the code goes on to drop the
  // contents.
  if (fields.has("craftguide")) page_deck_.set_page(player, craft_guide_page, true);
  // Returns early, because going on would drop the craft grid and the bench's items.
  if (fields.has("craft_all")) return craft_all(game_, player);

  const FormMarkup* page = page_asked_for(fields);
  // Without a page button the form was closed or another control was used, and `back` leads to the
  // crafting page; both cases drop the contents. `creating` gives the carving page, so nothing is
  // dropped and only the form text changes. Comparing pointers works because `page_asked_for`
  // returns addresses inside `pages_`.
  if (!page || page == &pages_.crafting) return_contents(game_, pos, player);
  if (page) game_.map.node_metadata_at(pos).meta_put_text(node_form, page->text());
}

// The order decides when several fields arrive together: `back` wins over the other two.
const FormMarkup* Workbench::page_asked_for(const FormFields& fields) const {
  if (fields.has("back")) return &pages_.crafting;
  if (fields.has("creating")) return &pages_.carving;
  if (fields.has("anvil")) return &pages_.anvil;
  return nullptr;
}

}  // namespace terravox
