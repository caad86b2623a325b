/*
 * Keeps the last form text beside the inputs it was made from, and builds it anew only when one of
 * them differs.
 */
#include "mods/world/default/books/shelf_form_memo.hpp"

#include <algorithm>

namespace terravox {

// The reference is to the memo's own text, which the next rebuild overwrites: use or copy it
// before asking again.
const std::string& ShelfFormMemo::form_text(const FormMarkup& window, std::string_view title,
                                            std::span<const ItemPile> slots) {
  if (holds(window, title, slots)) return text_;

  text_ = shelf_form(window, kind_, title, slots, cell_picture_).text();
  window_ = window.text();
  title_ = title;
  empty_slots_.clear();
  for (const ItemPile& slot : slots) empty_slots_.push_back(slot.pile_is_empty());
  is_built_ = true;
  return text_;
}

bool ShelfFormMemo::holds(const FormMarkup& window, std::string_view title, std::span<const ItemPile> slots) const {
  // Slot counts must match too, as ranges of unequal length never compare equal.
  return is_built_ && window.text() == window_ && title == title_ &&
         std::ranges::equal(slots, empty_slots_, {}, &ItemPile::pile_is_empty);
}

}  // namespace terravox
