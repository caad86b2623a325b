/*
 * Reads table clicks out of submitted form fields, giving nothing for input that does not fit
 * instead of failing.
 */
#include "platform/forms/form_fields.hpp"

#include "support/text/numbers.hpp"
#include "support/text/text.hpp"

namespace terravox {

std::optional<TableEvent> parse_table_event(std::string_view text) {
  // Empty parts are kept so that they count: "CHG:1::2" has four parts and is refused.
  const auto parts = split_text(trim_text(text), ':', EmptyFields::keep);
  if (parts.size() != 3 || (parts[0] != "CHG" && parts[0] != "DCL")) return std::nullopt;

  const auto row = parse_integer(parts[1]);
  const auto column = parse_integer(parts[2]);
  if (!row || !column) return std::nullopt;
  return TableEvent{.is_double_click = parts[0] == "DCL", .row = *row, .column = *column};
}

std::optional<std::size_t> clicked_row(const FormFields& fields, std::string_view table, std::size_t row_count) {
  const std::optional<std::string_view> clicked = fields.text(table);
  const std::optional<TableEvent> event = clicked ? parse_table_event(*clicked) : std::nullopt;
  // Row 0 must be refused here, or the subtraction below would turn it into a huge index. With 3
  // rows, 1 to 3 give 0 to 2.
  if (!event || event->row < 1 || static_cast<std::size_t>(event->row) > row_count) return std::nullopt;
  return static_cast<std::size_t>(event->row - 1);
}

}  // namespace terravox
