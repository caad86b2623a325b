/*
 * Draws a trader's stock as a form, with a price, an arrow and the goods for each offer.
 * `trade_form` walks the offers by index, and `add_offer` turns the index into a place and adds
 * two item buttons. Their names carry what is needed to tell which offer was pressed.
 */
#include "mods/creatures/mobs_npc/trade_form.hpp"

#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "mods/world/default/containers/slot_cells.hpp"

namespace terravox {
namespace {

constexpr int offers_per_column = 3;
constexpr double first_row_y = 0.8;
constexpr double left_column_x = 1;
constexpr double right_column_x = 5;
constexpr char pressed_slot_texture[] = "formspec_item_pressed.png";
constexpr char trade_arrow[] = "default_arrow_bg.png^[transformR270";
constexpr char backdrop_square[] = "[colorize:#fcb5d1";

// Holds the trader by reference, so it must not outlive the state given to `trade_form`.
struct OfferButtons {
  std::string cell_texture;
  std::string pressed_texture;
  const TraderState& trader;
};

/// The item, and over it a button that buys the offer.
void add_item_button(FormMarkup& form, const Game& game, const OfferButtons& buttons, FormRect place,
                     std::string_view kind, int index, std::string_view item_text) {
  // Joins kind, index and trader id with `#`, as in `goods#4#` followed by the id. Code that reads
  // the pressed button depends on this order, and the tooltip is attached by the same name.
  const std::string name = fmt::format("{}#{}#{}", kind, index, buttons.trader.id);
  form.form_item_image(place, item_text)
      .form_image_button(place, {.texture = buttons.cell_texture,
                                 .name = name,
                                 .draw_border = false,
                                 .pressed_texture = buttons.pressed_texture})
      .form_tooltip(name, trade_tooltip(game, item_text));
}

void add_offer(FormMarkup& form, const Game& game, const OfferButtons& buttons, int index, const TradeOffer& offer) {
  // Offers count from 1, places from 0. Offer 5 has place 4, so it goes into the right column at y
  // = 0.8 + 4 % 3 = 1.8. The two columns hold six offers; a seventh would land on the fourth.
  const int place = index - 1;
  const double x = place < offers_per_column ? left_column_x : right_column_x;
  const double y = first_row_y + place % offers_per_column;
  add_item_button(form, game, buttons, {x, y, 1, 1}, "prices", index, offer.price);
  form.form_image({x + 1, y, 1, 1}, trade_arrow);
  add_item_button(form, game, buttons, {x + 2, y, 1, 1}, "goods", index, offer.goods);
}

std::string cell_texture(const Game& game) {
  const ItemTypeDef* cell = game.items.find_item(slot_cell_item);
  return cell ? cell->icon_texture : std::string();
}

}  // namespace

std::string trade_tooltip(const Game& game, std::string_view item_text) {
  // The text is an item name, perhaps followed by a blank and a count. Without a blank, `substr`
  // up to `npos` takes the whole text as the name.
  const std::size_t blank = item_text.find(' ');
  const std::string_view name = item_text.substr(0, blank);
  const std::string_view count = blank == std::string_view::npos ? std::string_view() : item_text.substr(blank + 1);
  const ItemTypeDef* item = game.items.find_item(name);
  const std::string_view title = item ? std::string_view(item->item_title) : std::string_view();
  // A count of 1 is left out, so `default:emerald 3` gives the title and 3, but `default:emerald
  // 1` the title alone with a trailing blank. An unknown item has an empty title.
  return fmt::format("{} {}", title, count == "1" ? std::string_view() : count);
}

FormMarkup trade_form(const Game& game, const FormMarkup& gui, const Translator& S, const TraderState& trader) {
  FormMarkup form = gui;
  form.form_item_image({0, -0.1, 1, 1}, "default:emerald")
      .form_label({0.9, 0.1}, S("Trader @1's stock", trader.game_name))
      .form_image({7.95, 3.1, 1.1, 1.1}, backdrop_square);

  const std::string cell = cell_texture(game);
  const OfferButtons buttons{cell, fmt::format("{}^{}", cell, pressed_slot_texture), trader};
  for (int index = 1; index <= trader.offer_count(); ++index) {
    // An index without an offer leaves its place empty; the later offers do not move up, because
    // the place comes from the index.
    if (const std::optional<TradeOffer> offer = trader.offer(index)) add_offer(form, game, buttons, index, *offer);
  }
  return form;
}

}  // namespace terravox
