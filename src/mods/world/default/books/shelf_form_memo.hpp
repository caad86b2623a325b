#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mods/world/default/books/shelf_rules.hpp"

namespace terravox {

/// The last shelf form built, for one kind of shelf. A shelf's form hangs only on its window, its title and which of
/// its slots are empty, and it is written again whenever the shelf is built, which a piston does at every move: most
/// rebuilds ask for the form just made.
class ShelfFormMemo {
 public:
  ShelfFormMemo(const ShelfKind& kind, std::string_view cell_picture) : kind_(kind), cell_picture_(cell_picture) {}

  /// The text of `shelf_form` for these.
  const std::string& form_text(const FormMarkup& window, std::string_view title, std::span<const ItemPile> slots);

 private:
  bool holds(const FormMarkup& window, std::string_view title, std::span<const ItemPile> slots) const;

  const ShelfKind& kind_;
  std::string cell_picture_;
  bool is_built_ = false;
  std::string window_;
  std::string title_;
  std::vector<bool> empty_slots_;
  std::string text_;
};

}  // namespace terravox
