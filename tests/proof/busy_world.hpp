#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "support/random.hpp"

namespace terravox {

/// What a console listing of the busy world holds of the items that it keeps count of.
struct BusyTotals {
  int diamonds = 0;
  int gold_ingots = 0;
  int books = 0;
  /// Flour and bread, which baking turns it into.
  int flour = 0;
  /// Only burns away.
  int coal = 0;
  int carts = 0;
  /// Whether the lamp shows what the lever says once the circuit has settled: a queue that does not go with the map
  /// leaves them apart.
  bool lamp_follows_lever = true;

  bool operator==(const BusyTotals&) const = default;
};

void PrintTo(const BusyTotals& totals, std::ostream* stream);

/// A flat world in which a player shuffles items with a chest, three furnaces bake bread from the flour and burn the
/// coal of two more chests, a lever switches a wire with a lamp and a sticky piston that moves a bookshelf full of
/// books, and a loaded cart runs round a powered rail loop.
class BusyWorld {
 public:
  /// Sets the scene, and gives the player what he shuffles.
  static std::string setup_script();
  /// What a freshly set world holds.
  static BusyTotals first_totals();
  /// Endless moves of every kind, at random, with a numbered mark said every five seconds of the game or so.
  static std::string busy_script(SeededRandom& random);
  /// What the output of the busy script shows of its mark.
  static std::string mark(int number);
  /// Shows everything counted, as `totals_of` reads it.
  static std::string listing_script();
  static BusyTotals totals_of(std::string_view listing);
};

}  // namespace terravox
