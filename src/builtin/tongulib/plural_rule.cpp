/*
 * Turns the plural expression of a catalog header into a function from a count to a form index.
 * The parser reads the text once by recursive descent and builds nested closures, so a later call
 * just evaluates them. Values are numbers, flags or undefined, and the operators keep these kinds
 * apart. Errors in the text are thrown while compiling, whereas an undefined result shows up at
 * evaluation as no form.
 */
#include "builtin/tongulib/plural_rule.hpp"

#include <variant>

#include <fmt/format.h>

#include "builtin/tongulib/catalog_error.hpp"
#include "support/text/numbers.hpp"
#include "support/text/text_scanner.hpp"

namespace terravox {
namespace {

/// Far above any language's rule; it bounds the depth of parsing and of evaluating.
constexpr std::size_t max_expression_length = 1000;

/// What arithmetic on a flag gives. It spreads to the whole result, which then selects no form.
using Undefined = std::monostate;
using Operand = std::variant<Undefined, bool, double>;
using Expression = std::function<Operand(double count)>;

bool is_undefined(Operand operand) {
  return std::holds_alternative<Undefined>(operand);
}

/// To the logical operators every number is true, zero included.
bool is_false(Operand operand) {
  // Comparing variants compares the held type first, so the number 0 does not equal the flag
  // false.
  return operand == Operand(false);
}

// The result is one of the operands, not a flag: "0 || 5" gives 0, since zero is not false here.
// An undefined left operand is returned too.
Operand either(Operand left, Operand right) {
  return is_false(left) ? right : left;
}

// Undefined needs its own test, since is_false does not cover it. Otherwise the right operand is
// the result: "n && 3" gives 3.
Operand both(Operand left, Operand right) {
  return is_undefined(left) || is_false(left) ? left : right;
}

// "!0" gives false, because the number zero counts as true.
Operand logical_not(Operand operand) {
  return is_undefined(operand) ? operand : Operand(is_false(operand));
}

template <typename Comparison>
Operand on_any(Operand left, Operand right) {
  // This comes first because two undefined operands would compare as equal. Operands of different
  // kinds are unequal, so "1 == (n == n)" is false.
  if (is_undefined(left) || is_undefined(right)) return Undefined{};
  return Comparison{}(left, right);
}

template <typename Operation>
Operand on_numbers(Operand left, Operand right) {
  // Flags are not converted to numbers: "(n > 1) + 1" is undefined, and so is "(n > 1) < 2".
  if (!std::holds_alternative<double>(left) || !std::holds_alternative<double>(right)) return Undefined{};
  return Operation{}(std::get<double>(left), std::get<double>(right));
}

Operand negated(Operand operand) {
  return on_numbers<std::minus<>>(0.0, operand);
}

struct FloorModulus {
  double operator()(double number, double divisor) const { return floor_mod(number, divisor); }
};

// A higher binding holds its operands more tightly. Each binding must be above 0, the level at
// which an expression starts, or the operator would not be read. Equality and ordering share level
// 3, so a chain of them groups from left to right.
struct BinaryOperator {
  std::string_view sign;
  int binding;
  Operand (*apply)(Operand left, Operand right);
};

/// A sign stands before any shorter one that it begins with.
constexpr BinaryOperator binary_operators[] = {
    {"||", 1, either},
    {"&&", 2, both},
    {"==", 3, on_any<std::equal_to<>>},
    {"!=", 3, on_any<std::not_equal_to<>>},
    {"<=", 3, on_numbers<std::less_equal<>>},
    {">=", 3, on_numbers<std::greater_equal<>>},
    {"<", 3, on_numbers<std::less<>>},
    {">", 3, on_numbers<std::greater<>>},
    {"+", 4, on_numbers<std::plus<>>},
    {"-", 4, on_numbers<std::minus<>>},
    {"*", 5, on_numbers<std::multiplies<>>},
    {"/", 5, on_numbers<std::divides<>>},
    {"%", 5, on_numbers<FloorModulus>},
};

/// Unlike the logical operators, a conditional takes zero as false.
Operand choose(Operand condition, Operand when_true, Operand otherwise) {
  if (is_undefined(condition)) return condition;
  return is_false(condition) || condition == Operand(0.0) ? otherwise : when_true;
}

/// A conditional may stand only at the top and in the else-part of another, never in brackets.
class ExpressionParser {
 public:
  explicit ExpressionParser(std::string_view text) : scanner_(text) {}

  Expression parse() {
    Expression expression = conditional();
    scanner_.take_any_of(white_space_characters);
    if (!scanner_.at_end()) fail();
    return expression;
  }

 private:
  // The else-part recurses, so "n==1 ? 0 : n==2 ? 1 : 2" groups to the right. A call evaluates all
  // three parts before one is chosen, which changes nothing because evaluating has no side
  // effects.
  Expression conditional() {
    Expression condition = operation();
    if (!accept("?")) return condition;

    Expression when_true = operation();
    expect(":");
    return [condition = std::move(condition), when_true = std::move(when_true), otherwise = conditional()](double n) {
      return choose(condition(n), when_true(n), otherwise(n));
    };
  }

  /// Reads operands joined by operators that bind more strongly than `outer_binding`, from left to right.
  Expression operation(int outer_binding = 0) {
    Expression left = operand();
    while (const BinaryOperator* next = accept_operator(outer_binding)) {
      // In "1+2*3" the inner call starts at level 4 and takes "*" at level 5, so the product is
      // formed first. In "5-2-1" it refuses the second "-", which has level 4 as well, and the
      // loop then builds (5-2)-1.
      Expression right = operation(next->binding);
      // The closure may keep the pointer "next", since it leads into the constant operator table.
      left = [next, left = std::move(left), right = std::move(right)](double n) {
        return next->apply(left(n), right(n));
      };
    }
    return left;
  }

  Expression operand() {
    // A prefix sign applies to the next operand alone: "-n % 10" is read as "(-n) % 10".
    if (accept("!")) return [inner = operand()](double n) { return logical_not(inner(n)); };
    if (accept("-")) return [inner = operand()](double n) { return negated(inner(n)); };
    if (accept("n")) return [](double n) { return Operand(n); };
    if (!accept("(")) return literal();

    Expression inner = operation();
    expect(")");
    return inner;
  }

  Expression literal() {
    const std::optional<double> number = parse_number(scanner_.take_any_of("0123456789."));
    if (!number) fail();
    return [value = *number](double) { return Operand(value); };
  }

  const BinaryOperator* accept_operator(int outer_binding) {
    for (const BinaryOperator& candidate : binary_operators) {
      // The binding is tested first because accept consumes the sign. A sign refused here must
      // stay in the text for an outer call of operation.
      if (candidate.binding > outer_binding && accept(candidate.sign)) return &candidate;
    }
    return nullptr;
  }

  // White space is skipped even if the sign does not follow. The method literal depends on this,
  // as it skips none itself.
  bool accept(std::string_view sign) {
    scanner_.take_any_of(white_space_characters);
    return scanner_.skip(sign);
  }

  void expect(std::string_view sign) {
    if (!accept(sign)) fail();
  }

  [[noreturn]] void fail() const {
    if (scanner_.at_end()) throw CatalogError("incomplete plural expression");
    throw CatalogError(fmt::format("invalid plural expression at \"{}\"", scanner_.rest()));
  }

  TextScanner scanner_;
};

/// What follows "plural=" in the header's last clause.
std::string_view plural_expression(std::string_view header_value) {
  constexpr std::string_view key = "plural=";
  if (header_value.ends_with(';')) header_value.remove_suffix(1);

  // In "nplurals=2; plural=n != 1;" the closing semicolon is dropped first, so that the last one
  // left is the one before the plural clause. Without a semicolon the search starts at the
  // beginning.
  const std::size_t last_separator = header_value.rfind(';');
  const std::size_t start = header_value.find(key, last_separator == std::string_view::npos ? 0 : last_separator);
  if (start == std::string_view::npos) throw CatalogError("no plural expression");
  return header_value.substr(start + key.size());
}

std::optional<int> form_index(Operand result) {
  // A bare comparison thus serves as a rule for two forms: "n != 1" gives 0 for a count of 1, and
  // 1 for a count of 5.
  if (const bool* flag = std::get_if<bool>(&result)) return *flag ? 1 : 0;

  const double* number = std::get_if<double>(&result);
  // An undefined result or a fraction selects no form: "n / 2" gives 2.5 for a count of 5, and so
  // nothing.
  if (!number || truncate_to_int(*number) != *number) return std::nullopt;
  return truncate_to_int(*number);
}

}  // namespace

PluralRule compile_plural_forms(std::string_view header_value) {
  const std::string_view text = plural_expression(header_value);
  if (text.size() > max_expression_length) throw CatalogError("plural expression is too long");
  // Parsing happens while the closure is made, so a malformed expression throws here and not at
  // the first count.
  return [expression = ExpressionParser(text).parse()](double count) { return form_index(expression(count)); };
}

}  // namespace terravox
