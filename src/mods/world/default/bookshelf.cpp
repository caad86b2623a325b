/*
 * Defines the bookshelf node, whose form and hover text are stored as text in its metadata and so
 * have to be written anew whenever its books change. Construction sizes the two lists and writes
 * both texts. After that each move, put or take, as well as the layout updater, runs the same
 * update again. Digging is allowed once the grid of books is empty, so the split slot is handled
 * apart after the dig, while a blast hands out both lists.
 */
#include "mods/world/default/bookshelf.hpp"

#include <fmt/format.h>

#include "builtin/game/dropping.hpp"
#include "builtin/game/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/world/default/book_text.hpp"
#include "mods/world/default/container_rules.hpp"
#include "mods/world/default/default_mod.hpp"
#include "mods/world/default/layout_version.hpp"
#include "mods/world/default/node_sounds.hpp"
#include "mods/world/default/shelf_rules.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

constexpr char bookshelf[] = "default:bookshelf";
constexpr char layout_version[] = "2";
constexpr std::string_view books_list = "books";
constexpr int shelf_columns = 9;
constexpr int shelf_rows = 2;
constexpr int shelf_slots = shelf_columns * shelf_rows;

// The form comes in by value, so the shared window that the caller passes stays unchanged. The
// ring joins the books with the viewer's inventory and leaves out the split slot.
FormMarkup make_shelf_form(FormMarkup form, std::string_view title, std::span<const ItemPile> books) {
  form.form_item_image({0, -0.1, 1, 1}, bookshelf)
      .form_label({0.9, 0.1}, title)
      .form_list(loc_this_node, books_list, {0, 1, shelf_columns, shelf_rows})
      .form_list(loc_this_node, split_list, {8, 3.14, 1, 1})
      .form_list_ring(loc_this_node, books_list)
      .form_list_ring(loc_viewer, "main");
  return add_shelf_slot_pictures(form, books, shelf_columns, "formspec_cell.png", "default_bookshelf_slot.png");
}

// Counts books and not slots. One written book and a pile of 3 blank ones give 1 and 3. An empty
// pile adds 0 to the blank count, so it needs no test of its own.
std::string describe_shelf(const Translator& translate, std::span<const ItemPile> books) {
  int written = 0;
  int blank = 0;
  for (const ItemPile& pile : books) (has_book_text(pile) ? written : blank) += pile.pile_count();

  if (written + blank == 0) return translate("Empty Bookshelf");
  return fmt::format("{}\n({} {}, {} {})", translate("Bookshelf"), translate("Books:"), written,
                     translate("Empty Books:"), blank);
}

void update_bookshelf(Game& game, const FormMarkup& gui, NodePos pos) {
  const NodeMetadata meta = game.map.node_metadata_at(pos);
  const InventoryHandle inventory = meta.meta_node_inventory();
  // This has to come before the list is read. It covers a shelf that reaches the update without
  // having been constructed.
  if (!inventory.inv_has_list(books_list)) inventory.inv_set_list_size(books_list, shelf_slots);

  // An older shelf may have a list of another size.
  std::vector<ItemPile> books = inventory.inv_list(books_list);
  // This resizes the local copy and leaves the stored list as it is. A shorter list is padded with
  // empty piles up to 18, and of a longer one the form and the counts take the first 18.
  books.resize(shelf_slots);

  const Translator& translate = game.tongulib.Sl();
  meta.meta_put_text(node_form, make_shelf_form(gui, translate("Bookshelf"), books).text());
  meta.meta_put_text(hover_text, describe_shelf(translate, books));
}

// The lists get their sizes before the update reads the books. The version marked here is the one
// that the updater below is defined with.
void construct_bookshelf(Game& game, const FormMarkup& gui, NodePos pos) {
  const InventoryHandle inventory = game.map.node_metadata_at(pos).meta_node_inventory();
  inventory.inv_set_list_size(books_list, shelf_slots);
  inventory.inv_set_list_size(split_list, 1);
  update_bookshelf(game, gui, pos);
  mark_layout_version(game, pos, layout_version);
}

// Looks at the books alone. Piles in the split slot do not stop the dig, and drop_split_books
// tosses them afterwards.
bool holds_no_books(Game& game, NodePos pos, PlayerHandle) {
  return game.map.node_metadata_at(pos).meta_node_inventory().inv_list_is_empty(books_list);
}

// Works on the exported metadata that the handler receives, not on the map, because the node is
// already dug by then.
void drop_split_books(Game& game, NodePos pos, Node, const ExportedMetadata& meta, PlayerHandle) {
  const InventoryList* split = meta.exported_lists.find(split_list);
  if (!split) return;
  for (const ItemPile& pile : split->slots) toss_item(game, pos.center(), pile);
}

std::vector<ItemPile> blast_bookshelf(Game& game, NodePos pos) {
  return blast_container(game, pos, {books_list, split_list}, bookshelf);
}

}  // namespace

void define_bookshelf(Game& game, const DefaultMod& base) {
  constexpr char wood[] = "default_wood.png";
  constexpr char shelves[] = "default_wood.png^default_bookshelf.png";
  // The generic last parameter lets one lambda serve the three inventory handlers and the layout
  // updater, which pass different types. It keeps a reference to base, so base must outlive the
  // node's handlers.
  const auto update = [&base](Game& game, NodePos pos, const auto&) { update_bookshelf(game, base.gui, pos); };

  NodeTypeDef shelf{
      .item = {.item_title = "Bookshelf",
               .group_ratings = {{"cracky", 2}, {"choppy", 2}, {"oddly_breakable_by_hand", 1}, {"flammable", 3}}},
      .face_textures = {wood, wood, wood, wood, shelves, shelves},
      .param2_mode = Param2Mode::turn_facing,
      .is_ground_material = false,
      .node_sound_set = node_sound_wood_defaults(),
      .handle_construct = [&base](Game& game, NodePos pos) { construct_bookshelf(game, base.gui, pos); },
      .check_can_dig = holds_no_books,
      .handle_after_dig = drop_split_books,
      .handle_blast = blast_bookshelf,
      .permit_inventory_move = [](Game&, NodePos, const InventoryMove& move) { return permit_shelf_move(move); },
      .permit_inventory_put = [](Game&, NodePos,
                                 const InventoryTransfer& put) { return permit_shelf_put(put, "book"); },
      .handle_inventory_move = update,
      .handle_inventory_put = update,
      .handle_inventory_take = update,
  };
  // Must follow the permits set above, since it wraps those it finds. A permit assigned later
  // would replace the protection check. The take permit is unset, so outside protected places all
  // may be taken.
  guard_inventory(shelf);
  game.items.define_node(bookshelf, std::move(shelf));
  define_layout_updater(game, {"default:bookshelf_updater", "Bookshelf updater", {bookshelf}, layout_version, update});
}

}  // namespace terravox
