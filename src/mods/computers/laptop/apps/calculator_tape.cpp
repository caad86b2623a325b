/*
 * Edits the last line of the tape and works it out. Typing, constants and the sign key write the
 * input `var2`; the first operator moves that input to `var1`, and a later one computes the line
 * and opens the next with the result. Values become numbers only for the arithmetic and go back to
 * text at once.
 */
#include "mods/computers/laptop/apps/calculator_tape.hpp"

#include <charconv>
#include <cmath>

#include "support/text/numbers.hpp"

namespace terravox {
namespace {

bool is_digit(char character) {
  return character >= '0' && character <= '9';
}

CalcEntry& current(CalcTape& tape) {
  return tape.back();
}

bool has_value(const CalcEntry& line) {
  return line.var1 || line.var2;
}

std::optional<double> combine(double left, char sign, double right) {
  switch (sign) {
    case '+':
      return left + right;
    case '-':
      return left - right;
    case '/':
      return left / right;
    case '*':
      return left * right;
    case '^':
      return std::pow(left, right);
    // A line with an unknown sign has no result, so `operate` leaves the tape alone.
    default:
      return std::nullopt;
  }
}

/// The result of a line that has an operator, when it has one.
std::optional<double> result_of(const CalcEntry& line) {
  const std::optional<double> left = line.var1 ? read_value(*line.var1) : std::nullopt;
  if (!left || !line.operator_sign || line.operator_sign->size() != 1) return std::nullopt;
  const char sign = line.operator_sign->front();
  if (!line.var2) {
    // A pending minus without input negates the left value; other operators wait for their input.
    return sign == '-' ? std::optional<double>(-*left) : std::nullopt;
  }
  const std::optional<double> right = read_value(*line.var2);
  return right ? combine(*left, sign, *right) : std::nullopt;
}

// Handles a line without an operator, such as a fresh one or the result after "=". On "=" a line
// with a value is followed by an empty one, while an empty line stays, so repeated presses add no
// blank lines.
void start_line_without_operator(CalcTape& tape, char pressed) {
  CalcEntry& line = current(tape);
  if (pressed == '=') {
    if (has_value(line)) tape.emplace_back();
    return;
  }
  if (!line.var2) return;
  line.var1 = std::move(line.var2);
  // A moved-from optional still holds a value, so it must be reset to count as no input.
  line.var2.reset();
  line.operator_sign = std::string(1, pressed);
}

}  // namespace

bool is_typed_number(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  if (text.empty() || !is_digit(text.front())) return false;
  bool has_point = false;
  for (const char character : text) {
    // A second point falls through to the next branch, where it is no digit and rejects the text.
    if (character == '.' && !has_point) {
      has_point = true;
    } else if (!is_digit(character)) {
      return false;
    }
  }
  return true;
}

std::optional<double> read_value(std::string_view text) {
  double value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Requiring the parse to reach the end refuses a text that is a number only in part, such as
  // "12x".
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

void ensure_current_line(CalcTape& tape) {
  if (tape.empty()) tape.emplace_back();
}

void type_character(CalcTape& tape, char character) {
  CalcEntry& line = current(tape);
  std::string candidate = line.var2.value_or("");
  candidate += character;
  // After "-0", typing 5 gives "-05", which is accepted and reads as -5. An input such as "inf"
  // takes no further characters.
  if (is_typed_number(candidate)) line.var2 = std::move(candidate);
}

void change_sign(CalcTape& tape) {
  CalcEntry& line = current(tape);
  const std::optional<double> value = line.var2 ? read_value(*line.var2) : std::nullopt;
  if (!line.var2) {
    line.var2 = "-0";
  } else if (value) {
    line.var2 = number_to_text(-*value);
  }
}

void set_input(CalcTape& tape, double value) {
  current(tape).var2 = number_to_text(value);
}

void delete_character(CalcTape& tape) {
  CalcEntry& line = current(tape);
  if (line.var2) {
    if (!line.var2->empty()) line.var2->pop_back();
    // What remains must still be a typed number: "-5" loses its digit and the lone minus goes with
    // it, and "inf" disappears in one press.
    if (!is_typed_number(*line.var2)) line.var2.reset();
  } else if (tape.size() > 1) {
    tape.pop_back();
  } else {
    // On the only line the operator is taken back: "12 +" becomes the input "12" again.
    line.var2 = std::move(line.var1);
    line.var1.reset();
    line.operator_sign.reset();
  }
}

void delete_line(CalcTape& tape) {
  CalcEntry& line = current(tape);
  if (line.var2) {
    line.var2.reset();
    return;
  }
  // Without input the line itself goes, and the line before it loses its input: "2 + 3" followed
  // by "5 *" becomes "2 +". Deleting the only line leaves the tape empty.
  tape.pop_back();
  if (!tape.empty()) current(tape).var2.reset();
}

// For 2 + 3 * 4 =, the "*" computes 5 and opens a line with 5 and "*", and the "=" then puts 20
// into a new input. An operator pressed while the line has no result is ignored; after "5 -"
// without input, "=" gives -5.
void operate(CalcTape& tape, char pressed) {
  if (!current(tape).operator_sign) return start_line_without_operator(tape, pressed);

  const std::optional<double> result = result_of(current(tape));
  if (!result) return;
  CalcEntry next;
  if (pressed == '=') {
    next.var2 = number_to_text(*result);
  } else {
    next.var1 = number_to_text(*result);
    next.operator_sign = std::string(1, pressed);
  }
  tape.push_back(std::move(next));
}

}  // namespace terravox
