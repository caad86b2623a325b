#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "builtin/tongulib/translator.hpp"
#include "platform/items/piles/item_pile.hpp"

namespace terravox {

/// What a written book carries in its item metadata.
struct BookText {
  std::string owner;
  std::string title;
  std::string text;
  /// The page that its holder turned to last, counted from 1. Older books have no pages.
  std::optional<int> page;
  int page_count = 1;

  /// The lines of the open page, or the whole text when there is no such page.
  std::string shown_text() const;
};

bool has_book_text(const ItemPile& book);

/// Nothing for a book without an author.
std::optional<BookText> read_book(const ItemPile& book);

/// Cuts title and text to their limits, names the book after title and author, and opens it at the first page.
void write_book(ItemPile& book, std::string_view author, std::string_view title, std::string_view text,
                const Translator& translate);

/// The way a page is turned.
enum class PageTurn { back, forward };

/// The first page follows the last. False for a book without pages.
bool turn_page(ItemPile& book, PageTurn turn);

/// Older books kept all their fields as one serialized table. Any other book stays as it is.
void convert_legacy_book(ItemPile& book);

}  // namespace terravox
