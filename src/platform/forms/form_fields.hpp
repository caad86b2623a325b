#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "support/name_map.hpp"

namespace terravox {

/// The field that is present in the submission that closes a form.
inline constexpr std::string_view form_closed_flag = "quit";
/// The field that names the text field in which Enter was pressed.
inline constexpr std::string_view enter_pressed_field = "enter_pressed_field";

/// A submitted form. Names and values are whatever the client sent: trust neither.
struct FormFields {
  NameMap<std::string> values;

  bool has(std::string_view name) const { return values.contains(name); }
  bool closes_form() const { return has(form_closed_flag); }

  std::optional<std::string_view> text(std::string_view name) const {
    const std::string* value = find_entry(values, name);
    return value ? std::optional<std::string_view>(*value) : std::nullopt;
  }
};

/// A click on a table, submitted as "CHG:row:column", or "DCL:row:column" for a double click. Both count from 1 and
/// may lie outside the table.
struct TableEvent {
  bool is_double_click = false;
  int row = 0;
  int column = 0;
};

std::optional<TableEvent> parse_table_event(std::string_view text);

/// The row, counted from 0, that a click on the table `table` of `row_count` rows names; nothing when the table was
/// not clicked, or the submitted event is no click on one of its rows.
std::optional<std::size_t> clicked_row(const FormFields& fields, std::string_view table, std::size_t row_count);

}  // namespace terravox
