/*
 * Stores a book's writing in its item metadata and reads it back. Writing stores the whole text
 * with a page count taken from it, turning a page changes only the page number, and the lines of a
 * page are cut out when they are shown. A book that still has its fields in the old serialized
 * text must be converted before it is read, or its owner is not found.
 */
#include "mods/world/default/books/book_text.hpp"

#include <algorithm>

#include "support/records/value_text.hpp"
#include "support/text/numbers.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

constexpr std::string_view owner_key = "owner";
constexpr std::string_view title_key = "title";
constexpr std::string_view text_key = "text";
constexpr std::string_view page_key = "page";
constexpr std::string_view page_count_key = "page_max";

constexpr std::size_t max_title_bytes = 80;
constexpr std::size_t short_title_bytes = 35;
constexpr std::size_t max_text_bytes = 10000;
constexpr int lines_per_page = 14;

// Text that is not an integer reads as 1, so a page number or count is always available.
int read_page_number(const ItemMetadata& fields, std::string_view key) {
  return parse_integer(fields.meta_read_text(key)).value_or(1);
}

/// A title stays whole when the dots would not make it shorter.
std::string shorten_title(std::string_view title) {
  constexpr std::string_view dots = "...";
  // Up to 38 bytes (35 and three dots) stay whole; a title of 39 is cut.
  if (title.size() <= short_title_bytes + dots.size()) return std::string(title);
  return std::string(cut_at_character(title, short_title_bytes)).append(dots);
}

std::string with_plain_line_ends(std::string_view text) {
  // The pairs go first; otherwise each would become two line ends and leave an empty line between.
  return replace_all(replace_all(text, "\r\n", "\n"), "\r", "\n");
}

int count_pages(std::string_view text) {
  // Counts line ends, not lines: 13 of them make one page, 14 make 15 lines and so two pages.
  return static_cast<int>(std::ranges::count(text, '\n')) / lines_per_page + 1;
}

}  // namespace

std::string BookText::shown_text() const {
  // Checks against the text itself, not the stored count, so `first` below always falls within the
  // lines.
  if (!page || *page < 1 || *page > count_pages(text)) return text;

  const std::vector<std::string_view> lines = split_text(text, '\n', EmptyFields::keep);
  const int first = (*page - 1) * lines_per_page;
  // The last page may be short: page 2 of 20 lines runs from index 14 up to 20.
  const int end = std::min(first + lines_per_page, static_cast<int>(lines.size()));
  std::string shown;
  for (int line = first; line < end; ++line) shown.append(lines[line]).push_back('\n');
  return shown;
}

bool has_book_text(const ItemPile& book) {
  return book.metadata().meta_has(text_key);
}

std::optional<BookText> read_book(const ItemPile& book) {
  const ItemMetadata& fields = book.metadata();
  if (!fields.meta_has(owner_key)) return std::nullopt;

  BookText content{
      .owner = std::string(fields.meta_read_text(owner_key)),
      .title = std::string(fields.meta_read_text(title_key)),
      .text = std::string(fields.meta_read_text(text_key)),
  };
  if (fields.meta_has(page_key)) {
    content.page = read_page_number(fields, page_key);
    content.page_count = read_page_number(fields, page_count_key);
  }
  return content;
}

void write_book(ItemPile& book, std::string_view author, std::string_view title, std::string_view text,
                const Translator& translate) {
  const std::string_view kept_title = cut_at_character(title, max_title_bytes);
  // The limit applies to the text as it came in; joining line ends afterwards can only shorten it.
  // The page count below is taken from this final form.
  const std::string kept_text = with_plain_line_ends(cut_at_character(text, max_text_bytes));

  ItemMetadata& fields = book.metadata();
  fields.meta_put_text(owner_key, author);
  fields.meta_put_text(title_key, kept_title);
  fields.meta_put_text(item_meta_title, translate("\"@1\" by @2", shorten_title(kept_title), author));
  fields.meta_put_text(text_key, kept_text);
  fields.meta_put_int(page_key, 1);
  fields.meta_put_int(page_count_key, count_pages(kept_text));
}

bool turn_page(ItemPile& book, PageTurn turn) {
  ItemMetadata& fields = book.metadata();
  if (!fields.meta_has(page_key)) return false;

  const int page = read_page_number(fields, page_key);
  const int last_page = read_page_number(fields, page_count_key);
  if (turn == PageTurn::forward) {
    // A page number beyond the last also goes to 1.
    fields.meta_put_int(page_key, page < last_page ? page + 1 : 1);
  } else {
    fields.meta_put_int(page_key, page > 1 ? page - 1 : last_page);
  }
  return true;
}

void convert_legacy_book(ItemPile& book) {
  const Value table = deserialize_value(book.pile_legacy_meta_text());
  // Anything that does not unpack to a table leaves the metadata untouched, so this can run on
  // every use of a book.
  if (!table.is_table()) return;

  ItemMetadata fields;
  for (const ValueField& field : table.fields()) {
    const auto* key = std::get_if<std::string>(&field.key);
    if (!key) continue;
    if (const auto text = field.value.text()) fields.meta_put_text(*key, *text);
    if (const auto number = field.value.number()) fields.meta_put_number(*key, *number);
  }
  // Replaces the metadata as a whole: only text and number fields with string keys are carried
  // over.
  book.metadata() = std::move(fields);
}

}  // namespace terravox
