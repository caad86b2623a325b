#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace terravox {

/// One line of the calculator's tape: a left value, an operator and the right value being typed. Values are kept as
/// the text they are shown as.
struct CalcEntry {
  std::optional<std::string> var1;
  std::optional<std::string> operator_sign;
  std::optional<std::string> var2;

  static void saved_fields(auto field) {
    field("var1", &CalcEntry::var1);
    field("operator", &CalcEntry::operator_sign);
    field("var2", &CalcEntry::var2);
  }

  friend bool operator==(const CalcEntry&, const CalcEntry&) = default;
};

/// The tape, oldest line first; the last line is the one being edited. Every operation below expects at least one
/// line, which `ensure_current_line` provides.
using CalcTape = std::vector<CalcEntry>;

/// What the calculator keeps in memory.
struct CalculatorStore {
  CalcTape tab;

  static void saved_fields(auto field) { field("tab", &CalculatorStore::tab); }
};

/// What a user may type: digits with an optional leading minus and one optional point after a digit ("12", "-0",
/// "1.", "0.5"; not ".", "-" or "1.2.3").
bool is_typed_number(std::string_view text);
/// The value of a text that typing or computing wrote, "inf", "nan" and "1e+20" included.
std::optional<double> read_value(std::string_view text);

void ensure_current_line(CalcTape& tape);
/// A digit or the point, kept only while the input stays a typed number.
void type_character(CalcTape& tape, char character);
/// Negates the input; without one the input becomes "-0".
void change_sign(CalcTape& tape);
void set_input(CalcTape& tape, double value);
void delete_character(CalcTape& tape);
void delete_line(CalcTape& tape);
/// One of "+", "-", "/", "*", "^" and "=": works the current line out from left to right, without precedence.
void operate(CalcTape& tape, char pressed);

}  // namespace terravox
