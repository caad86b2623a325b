#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/random.hpp"

namespace terravox {

/// One cell of the mine field. A bomb cell counts itself among its neighbours, which is never shown.
struct SweeperCell {
  int count = 0;
  bool is_bomb = false;
  bool is_revealed = false;
  std::optional<bool> bomb_marked;

  bool is_marked() const { return bomb_marked.value_or(false); }

  static void saved_fields(auto field) {
    field("count", &SweeperCell::count);
    field("is_bomb", &SweeperCell::is_bomb);
    field("is_revealed", &SweeperCell::is_revealed);
    field("bomb_marked", &SweeperCell::bomb_marked);
  }

  friend bool operator==(const SweeperCell&, const SweeperCell&) = default;
};

/// The game in memory. The bomb counter counts marks and uncovered bombs alike: the game has no end.
struct SweeperState {
  std::optional<std::string> level;
  /// Column by column, each from the top row down.
  std::vector<std::vector<SweeperCell>> board;
  int open_all = 0;
  int open_count = 0;
  int bomb_all = 0;
  int bomb_count = 0;
  /// Kept across new games.
  std::optional<bool> mark_mode;

  static void saved_fields(auto field) {
    field("level", &SweeperState::level);
    field("board", &SweeperState::board);
    field("open_all", &SweeperState::open_all);
    field("open_count", &SweeperState::open_count);
    field("bomb_all", &SweeperState::bomb_all);
    field("bomb_count", &SweeperState::bomb_count);
    field("mark_mode", &SweeperState::mark_mode);
  }
};

/// A level: the grid's size, its bombs and the size of a cell's button in window units.
struct SweeperLevel {
  std::string_view name;
  int width;
  int height;
  int bombs;
  double button_size;
};

inline constexpr SweeperLevel level_config[] = {
    {"Small", 9, 9, 10, 0.9},          {"Small hard", 9, 9, 35, 0.9}, {"Midsize", 16, 16, 40, 0.7},
    {"Midsize hard", 16, 16, 99, 0.7}, {"Big", 24, 20, 99, 0.58},     {"Big hard", 24, 20, 170, 0.58},
};

inline constexpr std::string_view first_level = "Midsize";

/// Null for a name that is no level.
const SweeperLevel* find_level(std::string_view name);

/// The rules of the game, over its record. Columns and rows count from 1.
class Sweeper {
 public:
  explicit Sweeper(SweeperState& data) : data_(data) {}

  /// The level of the record, when its grid and counters fit that level: a record that does not fit is no game.
  const SweeperLevel* level() const;
  /// A new game of the level, with its bombs laid; false, and nothing changed, for a name that is no level.
  bool init(std::string_view level_name, SeededRandom& random);
  /// Null outside the grid.
  SweeperCell* get(int column, int row);
  /// Uncovers the cell, and when no bomb touches it, the covered unmarked cells around it the same way.
  void reveal(int column, int row);
  void toggle_bomb_mark(int column, int row);

 private:
  SweeperState& data_;
};

}  // namespace terravox
