/*
 * Shows the calculator's pad and tape and turns a pressed key into one operation on the tape. A
 * submission passes from `receive_fields` to `apply_fields`, which checks the value and calls the
 * tape functions. Both drawing and input reach the tape through `store_of`, which makes sure that
 * it has a line to edit.
 */
#include "mods/computers/laptop/apps/calculator_app.hpp"

#include <array>
#include <numbers>

#include "mods/computers/laptop/apps/calculator_tape.hpp"
#include "mods/computers/laptop/laptop.hpp"
#include "mods/computers/laptop/os/kernova.hpp"
#include "support/random.hpp"
#include "support/text/color.hpp"

namespace terravox {
namespace {

/// A key of the pad: the field it submits, its caption and its place.
struct CalculatorKey {
  std::string_view field;
  std::string_view caption;
  double x;
  double y;
  // The four keys "=", "DEL-1", "DEL-L" and "DEL-A" set 2 instead.
  double width = 1;
};

// Keys that share a field are told apart by their caption, which comes back as the field's value.
// A new "number" or "operator" key therefore also needs its character in `typed_characters` or
// `operators`, or its press is ignored.
constexpr CalculatorKey keys[] = {
    {"number", "1", 4, 3},          {"number", "2", 5, 3},          {"number", "3", 6, 3},
    {"number", "4", 4, 4},          {"number", "5", 5, 4},          {"number", "6", 6, 4},
    {"number", "7", 4, 5},          {"number", "8", 5, 5},          {"number", "9", 6, 5},
    {"number", "0", 4, 6},          {"number", ".", 5, 6},          {"minus", "+/-", 6, 6},
    {"constant_pi", "PI", 4, 7},    {"constant_e", "e", 5, 7},      {"rnd", "RND", 6, 7},
    {"operator", "+", 8, 3},        {"operator", "-", 8, 4},        {"operator", "/", 8, 5},
    {"operator", "*", 8, 6},        {"operator", "^", 8, 7},        {"operator", "=", 9, 6, 2},
    {"del_char", "DEL-1", 9, 3, 2}, {"del_line", "DEL-L", 9, 4, 2}, {"del_all", "DEL-A", 9, 5, 2},
};

constexpr std::string_view typed_characters = "0123456789.";
constexpr std::string_view operators = "+-/*^=";
constexpr FormRect tape_area{3.9, 0.8, 7, 2};

// Returns a reference into the memory store, so callers change the tape in place. The line added
// to an empty tape meets the precondition of the tape functions.
CalculatorStore& store_of(Kernova& os) {
  CalculatorStore& store = *os.bdev().get_app_storage<CalculatorStore>(DiskType::ram, calculator_app_name);
  ensure_current_line(store.tab);
  return store;
}

/// The single character that a caption of the set names, colour codes aside; a forged value names none.
std::optional<char> caption_among(const FormFields& fields, std::string_view field, std::string_view allowed) {
  const std::optional<std::string_view> value = fields.text(field);
  if (!value) return std::nullopt;
  // Colour codes go first, since a coloured "7" would otherwise fail the test for a single
  // character.
  const std::string caption = strip_color_codes(*value);
  if (caption.size() != 1 || allowed.find(caption.front()) == std::string_view::npos) return std::nullopt;
  return caption.front();
}

// Applies at most one key for each submission, the first one found in this order. A "number" or
// "operator" field with a value that is not allowed changes nothing and does not fall through to
// the later keys.
void apply_fields(CalcTape& tape, const FormFields& fields, SeededRandom& random) {
  if (fields.has("number")) {
    if (const std::optional<char> typed = caption_among(fields, "number", typed_characters)) {
      type_character(tape, *typed);
    }
  } else if (fields.has("minus")) {
    change_sign(tape);
  } else if (fields.has("constant_pi")) {
    set_input(tape, std::numbers::pi);
  } else if (fields.has("constant_e")) {
    set_input(tape, std::numbers::e);
  } else if (fields.has("rnd")) {
    set_input(tape, random.fraction());
  } else if (fields.has("operator")) {
    if (const std::optional<char> pressed = caption_among(fields, "operator", operators)) operate(tape, *pressed);
  } else if (fields.has("del_char")) {
    delete_character(tape);
  } else if (fields.has("del_line")) {
    delete_line(tape);
  } else if (fields.has("del_all")) {
    // The tape stays without a line until the next `store_of` adds an empty one.
    tape.clear();
  }
}

// Gives three cells for each line, in the order of the table's columns. A missing part becomes an
// empty cell so that later cells keep their column: a line with 12 and "+" but no input gives
// "12", "+" and "".
std::vector<std::string> tape_cells(const CalcTape& tape) {
  std::vector<std::string> cells;
  for (const CalcEntry& line : tape) {
    cells.push_back(line.var1.value_or(""));
    cells.push_back(line.operator_sign.value_or(""));
    cells.push_back(line.var2.value_or(""));
  }
  return cells;
}

}  // namespace

std::optional<FormMarkup> CalculatorApp::formspec(AppContext&, Kernova& os) const {
  const CalcTape& tape = store_of(os).tab;
  const Theme& theme = os.theme();
  FormMarkup form;
  theme.get_tableoptions(form, false);
  constexpr std::array<std::string_view, 3> columns{
      "text,align=right,padding=1.5,width=10", "text,align=right,padding=1.5", "text,align=right,padding=1.5,width=10"};
  form.form_table_columns(columns);
  // The size of the tape is also the number of its last line, counted from 1, which is the line
  // being edited.
  form.form_table(tape_area, "tab", tape_cells(tape), static_cast<int>(tape.size()));
  for (const CalculatorKey& key : keys) {
    theme.get_button(form, {key.x, key.y, key.width, 1}, "minor", key.field, key.caption);
  }
  return form;
}

void CalculatorApp::receive_fields(AppContext&, Kernova& os, PlayerHandle, const FormFields& fields) const {
  apply_fields(store_of(os).tab, fields, os.laptop().game.random);
}

}  // namespace terravox
