/*
 * Reads the text after a verb from left to right, with `rest_` as the part not yet read. Most
 * readers take one word through `word`, which resolves quotes and escapes, and then parse that
 * plain text. Text of the wrong form throws `UsageError`, while a well-formed object reference
 * that finds nothing throws `Refusal`. Relative coordinates, names of entities and slots without
 * an owner are resolved from the acting player, so they need someone who plays.
 */
#include "console/verbs/arguments.hpp"

#include <cctype>
#include <limits>

#include "platform/objects/entity.hpp"
#include "platform/objects/objects.hpp"
#include "support/text/numbers.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

// The text must not be empty, which the callers check first.
char take_character(std::string_view& text) {
  const char first = text.front();
  text.remove_prefix(1);
  return first;
}

char take_escape(std::string_view& text) {
  // A backslash at the very end yields 0, which is no escape and so reaches the throw.
  const char code = text.empty() ? '\0' : take_character(text);
  if (code == 'n') return '\n';
  if (code == '"' || code == '\\') return code;
  throw UsageError(R"(only \n, \" and \\ are escapes)");
}

/// The opening quote has been taken.
std::string take_quoted(std::string_view& text) {
  std::string quoted;
  while (!text.empty()) {
    const char next = take_character(text);
    if (next == '"') return quoted;
    // An escape takes its second character along, so an escaped quote does not end the loop.
    quoted += next == '\\' ? take_escape(text) : next;
  }
  throw UsageError("a quote is not closed");
}

int parse_bounded_integer(std::string_view text, int lowest, int highest) {
  const std::optional<int> number = parse_integer(text);
  if (number && *number >= lowest && *number <= highest) return *number;
  throw UsageError(fmt::format("expected a whole number from {} to {}", lowest, highest));
}

/// A serial begins with a digit, and an entity's name never does.
bool starts_as_name(std::string_view text) {
  // The cast matters because `isdigit` is undefined for negative values, which a plain char may
  // have.
  return !text.empty() && !std::isdigit(static_cast<unsigned char>(text.front()));
}

}  // namespace

// `rest_` is a view, so the line must outlive this object. Trimming here and after each word makes
// it begin with a word or be empty, which `has_more` and `peek` rely on.
Arguments::Arguments(Stage& stage, std::string_view text) : stage_(stage), rest_(trim_text(text)) {}

void Arguments::expect_end() const {
  if (has_more()) throw UsageError("too many arguments");
}

std::string Arguments::word() {
  if (!has_more()) throw UsageError("an argument is missing");

  std::string word;
  while (has_more() && peek() != ' ' && peek() != '\t') {
    const char next = take_character(rest_);
    // Quotes may open in the middle of a word: a"b c"d reads as "ab cd", and a bare pair of quotes
    // gives an empty word.
    word += next == '"' ? take_quoted(rest_) : std::string(1, next);
  }
  rest_ = trim_text(rest_);
  return word;
}

std::string_view Arguments::remainder() {
  if (!has_more()) throw UsageError("an argument is missing");
  // Emptying `rest_` lets a following `expect_end` pass.
  return std::exchange(rest_, {});
}

double Arguments::number(double lowest, double highest) {
  const std::optional<double> number = parse_number(word());
  // A NaN fails both comparisons and is refused like a number out of range.
  if (number && *number >= lowest && *number <= highest) return *number;
  throw UsageError(fmt::format("expected a number from {} to {}", lowest, highest));
}

int Arguments::integer(int lowest, int highest) {
  return parse_bounded_integer(word(), lowest, highest);
}

Vec3 Arguments::position() {
  return parse_position(word());
}

ObjectHandle Arguments::object() {
  const std::string text = word();
  if (!text.starts_with('#')) throw UsageError("expected an object as #ID or #NAME");

  const std::string_view key = std::string_view(text).substr(1);
  const ObjectHandle object = starts_as_name(key) ? nearest_entity_named(key) : find_serial(key);
  if (!object) throw Refusal{"no such object"};
  return object;
}

ObjectHandle Arguments::find_serial(std::string_view text) const {
  const int serial = parse_bounded_integer(text, 0, std::numeric_limits<int>::max());
  return stage_.game().objects.find_by_serial(serial);
}

ObjectHandle Arguments::nearest_entity_named(std::string_view name) const {
  const Vec3 here = stage_.player().obj_position();
  ObjectHandle nearest;
  double nearest_distance = 0;
  for (const Entity* entity : stage_.game().objects.live_entity_tables()) {
    if (entity->registered_name() != name) continue;
    const ObjectHandle object = entity->entity_object_handle();
    const double away = vector::distance(here, object.obj_position());
    // The distance means something only once an object has been found. Of two equally near, the
    // first stays.
    if (nearest && away >= nearest_distance) continue;
    nearest = object;
    nearest_distance = away;
  }
  return nearest;
}

AimTarget Arguments::target() {
  // `peek` takes nothing, so `object` still finds the whole word, # included.
  if (peek() == '#') return AimTarget::at_object(object());

  const NodePos pos = node_pos();
  return AimTarget::at_node(pos, pos.above());
}

InventoryLocation Arguments::inventory() {
  return parse_inventory(word());
}

SlotAddress Arguments::slot() {
  const std::string text = word();
  // Both cuts are made at the last separator: "1,2,3/main:4" gives the node at 1,2,3, the list
  // "main" and, counted from 0, slot 3.
  const std::size_t slash = text.rfind('/');
  const std::string place = slash == std::string::npos ? text : text.substr(slash + 1);
  const std::size_t colon = place.rfind(':');
  if (colon == std::string::npos || colon == 0) throw UsageError("expected a slot as LIST:N");

  const int number = parse_bounded_integer(place.substr(colon + 1), 1, std::numeric_limits<int>::max());
  const InventoryLocation owner =
      slash == std::string::npos ? stage_.player().id() : parse_inventory(text.substr(0, slash));
  return {owner, place.substr(0, colon), number - 1};
}

Vec3 Arguments::parse_position(std::string_view text) {
  // Empty fields are kept so that "1,,2,3" counts as four parts and is refused, rather than
  // passing as 1,2,3.
  const std::vector<std::string_view> parts = split_text(text, ',', EmptyFields::keep);
  if (parts.size() != 3) throw UsageError("expected a position as X,Y,Z");
  return {parse_coordinate(parts[0], &NodePos::x), parse_coordinate(parts[1], &NodePos::y),
          parse_coordinate(parts[2], &NodePos::z)};
}

double Arguments::parse_coordinate(std::string_view text, int NodePos::*axis) {
  const bool is_relative = text.starts_with('~');
  // A lone ~ has no number after it and stands for an offset of 0.
  const std::optional<double> number = text == "~" ? 0 : parse_number(text.substr(is_relative ? 1 : 0));
  if (!number) throw UsageError("expected a position as X,Y,Z");
  // The offset counts from the player's node, not the exact position: at x = 10.3, ~1.5 gives
  // 11.5.
  return is_relative ? nearest_node(stage_.player().obj_position()).*axis + *number : *number;
}

InventoryLocation Arguments::parse_inventory(std::string_view text) {
  // The name is taken as it stands, without a check here that it exists.
  if (text.starts_with('@')) return std::string(text.substr(1));
  return nearest_node(parse_position(text));
}

}  // namespace terravox
