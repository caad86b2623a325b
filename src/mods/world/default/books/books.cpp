/*
 * Shows a held book as an editor or a reader and acts on what the form sends back. Using a book
 * converts old metadata and opens the form; the answer comes in through the form input handler,
 * which either saves the writing or turns a page. Nothing ties an answer to the book that was
 * opened, so the handler works on whatever the player wields at that moment and checks it anew. It
 * changes a copy, which counts only once it is put back in the player's hand.
 */
#include "mods/world/default/books/books.hpp"

#include "builtin/game/handlers.hpp"
#include "builtin/game/interaction/dropping.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/world/default/books/book_text.hpp"
#include "mods/world/default/items/metadata_copy.hpp"
#include "platform/forms/form_markup.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

constexpr char blank_book[] = "default:book";
constexpr char written_book[] = "default:book_written";
// Has the same name as the blank item, but both kinds of book open under it.
constexpr std::string_view book_form = "default:book";

constexpr std::string_view title_field = "title";
constexpr std::string_view text_field = "text";
constexpr std::string_view save_button = "save";
constexpr std::string_view previous_button = "book_prev";
constexpr std::string_view next_button = "book_next";
constexpr FormRect text_area{0.5, 1.5, 7.5, 7};

const Translator& book_translator(Game& game) {
  return game.tongulib.translator_for("default");
}

FormMarkup make_editor(const BookText& book, const Translator& translate) {
  return FormMarkup()
      .form_size(8, 8)
      .form_field({0.5, 1, 7.5, 0}, title_field, translate("Title:"), book.title)
      .form_text_area(text_area, text_field, translate("Contents:"), book.text)
      .form_exit_button({2.5, 7.5, 3, 1}, save_button, translate("Save"));
}

FormMarkup make_reader(const BookText& book, const Translator& translate) {
  constexpr std::string_view columns[] = {"color", "text"};
  constexpr std::string_view options[] = {"background=#00000000", "highlight=#00000000", "border=false"};
  // One table row: the first cell fills the colour column, the second the text column, so the
  // title appears in yellow.
  const std::string yellow_title[] = {"#FFFF00", book.title};
  return FormMarkup()
      .form_size(8, 8)
      .form_label({0.5, 0.5}, translate("by @1", book.owner))
      .form_table_columns(columns)
      .form_table_options(options)
      .form_table({0.4, 0, 7, 0.5}, title_field, yellow_title)
      .form_text_area(text_area, "", "", book.shown_text())
      .form_button({2.4, 7.6, 0.8, 0.8}, previous_button, "<")
      .form_label({3.2, 7.7}, translate("Page: @1 of @2", book.page.value_or(1), book.page_count))
      .form_button({4.9, 7.6, 0.8, 0.8}, next_button, ">");
}

// A pile without a readable owner counts as blank, and whoever holds it may write in it.
bool may_edit(PlayerHandle player, const std::optional<BookText>& book) {
  return !book || book->owner == player.player_login_name();
}

void show_book(Game& game, const ItemPile& pile, PlayerHandle holder) {
  const std::optional<BookText> book = read_book(pile);
  // The reader is chosen only for a book with another owner, so the empty `BookText` below can
  // reach the editor alone.
  const auto make_form = may_edit(holder, book) ? make_editor : make_reader;
  holder.show_form(book_form, make_form(book.value_or(BookText{}), book_translator(game)));
}

PileResult use_book(Game& game, ItemPile& pile, PlayerHandle user, const AimTarget&) {
  // Must come before the form is made: until an old book is unpacked it seems to have no owner and
  // would open in the editor for everyone. The pile returned is the converted one.
  convert_legacy_book(pile);
  show_book(game, pile, user);
  return pile;
}

void save_book(Game& game, PlayerHandle author, ItemPile held, std::string_view title, std::string_view text) {
  // A written book is written over, which keeps its other metadata; a blank one is left as it is
  // and a new written book takes the text.
  ItemPile book = held.is(written_book) ? held : game.items.make_item_pile(written_book);
  // The editor may have been opened for another book, so authorship is tested on the one now in
  // hand.
  if (!may_edit(author, read_book(book))) return;
  write_book(book, author.player_login_name(), title, text, book_translator(game));

  // A written book does not stack, so only one blank is used up. Of five blanks, four stay in the
  // hand and the written book is given or dropped separately; a single blank, or a rewritten book,
  // is simply replaced in the hand.
  if (held.is(blank_book) && held.pile_count() > 1) {
    held.pile_take();
    author.player_set_wielded_pile(std::move(held));
    give_or_drop(game, author, std::move(book));
  } else {
    author.player_set_wielded_pile(std::move(book));
  }
}

void handle_book_form(Game& game, PlayerHandle player, const FormFields& fields) {
  ItemPile held = player.player_wielded_pile();
  // The player may have switched to another item while the form was open.
  if (!held.is(blank_book) && !held.is(written_book)) return;
  // It need not be the book that was opened, and an older one would seem to have no author.
  convert_legacy_book(held);

  const std::string_view title = fields.text(title_field).value_or("");
  const std::string_view text = fields.text(text_field).value_or("");
  // With an empty title or text nothing is saved, and the book in hand stays as it was.
  if (fields.has(save_button) && !title.empty() && !text.empty()) {
    save_book(game, player, std::move(held), title, text);
  } else if (fields.has(next_button) || fields.has(previous_button)) {
    // A book without pages ends here, with neither the hand nor the form changed. If both buttons
    // were sent, forward wins.
    if (!turn_page(held, fields.has(next_button) ? PageTurn::forward : PageTurn::back)) return;
    player.player_set_wielded_pile(held);
    // The open form still has the old page, so it is sent again from the changed pile.
    show_book(game, held, player);
  }
}

}  // namespace

void define_books(Game& game) {
  game.items.define_craft_item(blank_book, {.item_title = "Book",
                                            .icon_texture = "default_book.png",
                                            .group_ratings = {{"book", 1}, {"flammable", 3}},
                                            .handle_use = use_book});
  game.items.define_craft_item(written_book,
                               {.item_title = "Book With Text",
                                .icon_texture = "default_book_written.png",
                                .max_pile_size = 1,
                                .group_ratings = {{"book", 1}, {"not_in_creative_inventory", 1}, {"flammable", 3}},
                                .handle_use = use_book});

  // Holds `game` by reference, so the game must outlive the handler. The name test comes first, so
  // that other forms never touch the held book.
  game.handlers.add_form_input_handler([&game](PlayerHandle player, std::string_view form, const FormFields& fields) {
    if (form != book_form) return false;
    handle_book_form(game, player, fields);
    return true;
  });

  constexpr char paper[] = "default:paper";
  game.crafts.define_recipe(ShapedRecipe{blank_book, {{paper}, {paper}, {paper}}});
  register_craft_metadata_copy(game, blank_book, written_book);
}

}  // namespace terravox
