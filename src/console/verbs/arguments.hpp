#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "console/stage.hpp"

namespace terravox {

/// A line does not fit its verb.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The words after a verb, read one at a time as what the verb expects. Every reader throws `UsageError`.
class Arguments {
 public:
  Arguments(Stage& stage, std::string_view text);

  bool has_more() const { return !rest_.empty(); }
  /// The first character of the next word, or 0.
  char peek() const { return has_more() ? rest_[0] : '\0'; }
  /// A verb calls this before it acts, so that a malformed line changes nothing.
  void expect_end() const;

  /// Blanks inside double quotes belong to the word, and there \n, \" and \\ are escapes.
  std::string word();
  /// The rest of the line as it stands.
  std::string_view remainder();
  double number(double lowest, double highest);
  int integer(int lowest, int highest);

  /// X,Y,Z, where ~ and ~N are relative to the player's node.
  Vec3 position();
  NodePos node_pos() { return nearest_node(position()); }
  /// #ID, or #NAME for the nearest entity of that name. Throws `Refusal` when there is no such object.
  ObjectHandle object();
  /// A position, aimed at from above, or #ID.
  AimTarget target();
  /// A position or @NAME.
  InventoryLocation inventory();
  /// LIST:N, X,Y,Z/LIST:N or @NAME/LIST:N, counted from 1.
  SlotAddress slot();

 private:
  Vec3 parse_position(std::string_view text);
  double parse_coordinate(std::string_view text, int NodePos::*axis);
  InventoryLocation parse_inventory(std::string_view text);
  ObjectHandle find_serial(std::string_view text) const;
  ObjectHandle nearest_entity_named(std::string_view name) const;

  Stage& stage_;
  std::string_view rest_;
};

}  // namespace terravox
