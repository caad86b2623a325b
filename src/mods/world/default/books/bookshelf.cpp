/*
 * Defines the bookshelf node and keeps its form and hover text in step with its contents.
 * Construction sizes the lists, writes both texts and marks the layout version; inventory changes
 * and the layout updater write the texts again through the same update. Digging is barred while
 * the main list holds books, so only the split slot can still have something to drop after a dig.
 */
#include "mods/world/default/books/bookshelf.hpp"

#include <memory>

#include <fmt/format.h>

#include "builtin/game/interaction/dropping.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/world/default/books/book_text.hpp"
#include "mods/world/default/books/shelf_form_memo.hpp"
#include "mods/world/default/books/shelf_rules.hpp"
#include "mods/world/default/containers/container_rules.hpp"
#include "mods/world/default/default_mod.hpp"
#include "mods/world/default/layout_version.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

constexpr char bookshelf[] = "default:bookshelf";
constexpr char layout_version[] = "2";
constexpr std::string_view books_list = "books";
constexpr ShelfKind bookshelf_kind{.node = bookshelf,
                                   .list = books_list,
                                   .group = "book",
                                   .front_picture = "default_bookshelf.png",
                                   .slot_outline = "default_bookshelf_slot.png"};

std::string describe_shelf(const Translator& translate, std::span<const ItemPile> books) {
  int written = 0;
  int blank = 0;
  // Adds up items, not slots: one written book and a pile of five blanks count as 1 and 5. A book
  // is written if its metadata has a text field.
  for (const ItemPile& pile : books) (has_book_text(pile) ? written : blank) += pile.pile_count();

  if (written + blank == 0) return translate("Empty Bookshelf");
  return fmt::format("{}\n({} {}, {} {})", translate("Bookshelf"), translate("Books:"), written,
                     translate("Empty Books:"), blank);
}

void update_bookshelf(Game& game, const FormMarkup& gui, ShelfFormMemo& forms, NodePos pos) {
  const NodeMetadata meta = game.map.node_metadata_at(pos);
  const InventoryHandle inventory = meta.meta_node_inventory();
  // Creates the list only where it is missing; an existing one keeps its size and contents.
  if (!inventory.inv_has_list(books_list)) inventory.inv_set_list_size(books_list, shelf_slots);

  // An older shelf may have a list of another size.
  std::vector<ItemPile> books = inventory.inv_list(books_list);
  // Pads or trims this copy alone, so that the form draws the same number of cells for every shelf
  // while the stored list is left as it is.
  books.resize(shelf_slots);

  const Translator& translate = game.tongulib.Sl();
  meta.meta_put_text(node_form, forms.form_text(gui, translate("Bookshelf"), books));
  meta.meta_put_text(hover_text, describe_shelf(translate, books));
}

void construct_bookshelf(Game& game, const FormMarkup& gui, ShelfFormMemo& forms, NodePos pos) {
  // Comes first because the update would create only the main list, not the split one.
  size_shelf_lists(game, pos, bookshelf_kind);
  update_bookshelf(game, gui, forms, pos);
  mark_layout_version(game, pos, layout_version);
}

// Looks at the main list alone. A book in the split slot does not stop the dig; `drop_split_books`
// throws it out afterwards.
bool holds_no_books(Game& game, NodePos pos, PlayerHandle) {
  return game.map.node_metadata_at(pos).meta_node_inventory().inv_list_is_empty(books_list);
}

// Works from the exported metadata, as the dig has already taken the node. A shelf that had no
// split list drops nothing.
void drop_split_books(Game& game, NodePos pos, Node, const ExportedMetadata& meta, PlayerHandle) {
  const InventoryList* split = meta.exported_lists.find(split_list);
  if (!split) return;
  for (const ItemPile& pile : split->slots) toss_item(game, pos.center(), pile);
}

std::vector<ItemPile> blast_bookshelf(Game& game, NodePos pos) {
  // Names both lists, since a blast, unlike a dig, has no rule here that the main one be empty.
  return blast_container(game, pos, {books_list, split_list}, bookshelf);
}

}  // namespace

void define_bookshelf(Game& game, const DefaultMod& base) {
  // Every handler that writes the form goes through one memo.
  const auto forms = std::make_shared<ShelfFormMemo>(bookshelf_kind, "formspec_cell.png");
  // Keeps `base` by reference, so it must outlive the node definition; its window is read at each
  // call. The memo is shared, and the handlers together keep it alive.
  const auto update = [&base, forms](Game& game, NodePos pos) { update_bookshelf(game, base.gui, *forms, pos); };
  NodeTypeDef shelf = shelf_node(bookshelf_kind, "Bookshelf", update);
  shelf.handle_construct = [&base, forms](Game& game, NodePos pos) {
    construct_bookshelf(game, base.gui, *forms, pos);
  };
  shelf.check_can_dig = holds_no_books;
  shelf.handle_after_dig = drop_split_books;
  shelf.handle_blast = blast_bookshelf;
  game.items.define_node(bookshelf, std::move(shelf));

  // Only fits the update to the updater's signature; the node itself is not needed.
  const auto rewrite = [update](Game& game, NodePos pos, Node) { update(game, pos); };
  define_layout_updater(game, {"default:bookshelf_updater", "Bookshelf updater", {bookshelf}, layout_version, rewrite});
}

}  // namespace terravox
