/*
 * Reads the text of a catalog line by line into translated forms by msgid. The parser is a small
 * state machine: msgid opens an entry, msgid_plural may follow it, each msgstr stores a form, and
 * a bare quoted text is appended to the part read last. The free functions split a header into its
 * fields and resolve backslashes, the latter for string tables too.
 */
#include "builtin/tongulib/po_parser.hpp"

#include <optional>

#include <fmt/format.h>

#include "builtin/tongulib/catalog_error.hpp"
#include "support/text/numbers.hpp"
#include "support/text/text.hpp"
#include "support/text/text_scanner.hpp"

namespace terravox {
namespace {

/// The unescaped text, when the rest of the line is one quoted text.
std::optional<std::string> quoted_text(std::string_view rest) {
  rest = trim_text(rest);
  // The size is checked because a single quote mark would both start and end the text.
  if (rest.size() < 2 || !rest.starts_with('"') || !rest.ends_with('"')) return std::nullopt;
  return unescape(rest.substr(1, rest.size() - 2));
}

/// Reads "" as 0 and "[N]" as N.
std::optional<int> form_index(std::string_view suffix) {
  if (suffix.empty()) return 0;
  if (!suffix.starts_with('[') || !suffix.ends_with(']')) return std::nullopt;
  return parse_integer(suffix.substr(1, suffix.size() - 2));
}

class PoParser {
 public:
  CatalogEntries parse(std::string_view text) {
    for (const std::string_view line : split_text(text, '\n')) {
      ++line_number_;
      read_line(trim_text(line));
    }
    return std::move(entries_);
  }

 private:
  /// What a line that is only a quoted text continues.
  enum class Section { none, id, plural_id, form };

  void read_line(std::string_view line) {
    // A comment ends the entry as well, so a msgstr that follows one without a new msgid fails
    // with "missing msgid".
    if (line.empty() || line.starts_with('#')) return end_entry();

    TextScanner scanner(line);
    const std::string_view keyword = scanner.take_any_of("abcdefghijklmnopqrstuvwxyz_");
    // After other keywords an index stays in the rest of the line, which is then no quoted text
    // and fails.
    const std::string_view suffix = keyword == "msgstr" ? scanner.take_any_of("0123456789[]") : "";
    const std::optional<std::string> text = quoted_text(scanner.rest());
    if (!text) fail("malformed line");

    if (keyword == "msgid") return read_id(*text);
    if (keyword == "msgid_plural") return read_plural_id(*text);
    if (keyword == "msgstr") return read_form(suffix, *text);
    // An unknown keyword fails here, and so does a quoted text with nothing before it to continue.
    if (!keyword.empty() || section_ == Section::none) fail("malformed line");
    continued_text() += *text;
  }

  void end_entry() {
    section_ = Section::none;
    id_.reset();
    plural_id_.reset();
  }

  void read_id(const std::string& text) {
    if (section_ == Section::id) fail("unexpected msgid");
    // The last entry may still be open. Its plural id has to go, or the new entry's forms would be
    // stored under it too.
    end_entry();
    section_ = Section::id;
    id_ = text;
  }

  void read_plural_id(const std::string& text) {
    if (section_ != Section::id) fail("unexpected msgid_plural");
    section_ = Section::plural_id;
    plural_id_ = text;
  }

  void read_form(std::string_view suffix, const std::string& text) {
    if (!id_) fail("missing msgid");
    const std::optional<int> index = form_index(suffix);
    if (!index) fail("malformed msgstr");

    auto& forms = entries_[*id_];
    // A repeated msgid adds to the forms that it already has, and a repeated index replaces its
    // text.
    if (!forms) forms = std::make_shared<TranslatedForms>();
    // Both ids share one object, so later forms and continued lines show under either of them.
    if (plural_id_) entries_[*plural_id_] = forms;
    (*forms)[*index] = text;
    form_index_ = *index;
    section_ = Section::form;
  }

  // Needs an open section. For a form, read_form has already made the entry and its index, so the
  // lookups by at() succeed.
  std::string& continued_text() {
    if (section_ == Section::id) return *id_;
    if (section_ == Section::plural_id) return *plural_id_;
    return entries_.at(*id_)->at(form_index_);
  }

  [[noreturn]] void fail(std::string_view reason) const {
    throw CatalogError(fmt::format("{} at line {}", reason, line_number_));
  }

  CatalogEntries entries_;
  Section section_ = Section::none;
  std::optional<std::string> id_;
  std::optional<std::string> plural_id_;
  int form_index_ = 0;
  int line_number_ = 0;
};

std::string_view escaped_character(std::string_view letter) {
  if (letter == "n") return "\n";
  if (letter == "r") return "\r";
  if (letter == "t") return "\t";
  return letter;
}

}  // namespace

CatalogEntries parse_po(std::string_view text) {
  return PoParser().parse(text);
}

NameMap<std::string> parse_headers(std::string_view header_text) {
  NameMap<std::string> headers;
  for (const std::string_view line : split_text(header_text, '\n')) {
    TextScanner scanner(line);
    const std::string_view key = scanner.take_until(":");
    // Lines without a colon or with nothing before it are skipped.
    if (key.empty() || !scanner.skip(":")) continue;

    scanner.take_any_of(white_space_characters);
    headers[std::string(key)] = scanner.rest();
  }
  return headers;
}

std::string unescape(std::string_view text) {
  TextScanner scanner(text);
  std::string plain(scanner.take_until("\\"));
  while (scanner.skip("\\")) {
    // The character after a backslash is consumed with it, so two backslashes and an "n" give one
    // backslash and an "n", not a line break.
    plain += escaped_character(scanner.take(1));
    plain += scanner.take_until("\\");
  }
  return plain;
}

}  // namespace terravox
