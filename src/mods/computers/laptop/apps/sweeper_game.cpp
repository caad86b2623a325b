/*
 * Keeps the rules of the mine field over a SweeperState owned by the caller. init lays the bombs
 * and counts neighbours as it goes; reveal and toggle_bomb_mark then change cells and counters
 * together, and level checks that grid and counters suit the named level. Cells are reached
 * through get, whose null outside the grid lets the three-by-three scans run over the edges.
 */
#include "mods/computers/laptop/apps/sweeper_game.hpp"

#include <algorithm>

namespace terravox {

const SweeperLevel* find_level(std::string_view name) {
  const auto found = std::ranges::find(level_config, name, &SweeperLevel::name);
  return found == std::end(level_config) ? nullptr : &*found;
}

const SweeperLevel* Sweeper::level() const {
  const SweeperLevel* level = data_.level ? find_level(*data_.level) : nullptr;
  if (!level || data_.board.size() != static_cast<std::size_t>(level->width)) return nullptr;
  const bool rows_fit = std::ranges::all_of(
      data_.board, [&](const auto& column) { return column.size() == static_cast<std::size_t>(level->height); });
  const int cells = level->width * level->height;
  const bool counters_fit = data_.open_all == cells - level->bombs && data_.bomb_all == level->bombs &&
                            data_.open_count >= 0 && data_.open_count <= cells && data_.bomb_count >= 0 &&
                            data_.bomb_count <= cells;
  return rows_fit && counters_fit ? level : nullptr;
}

bool Sweeper::init(std::string_view level_name, SeededRandom& random) {
  const SweeperLevel* level = find_level(level_name);
  if (!level) return false;

  data_.level = std::string(level->name);
  data_.board.assign(level->width, std::vector<SweeperCell>(level->height));
  data_.open_all = level->width * level->height - level->bombs;
  data_.open_count = 0;
  data_.bomb_all = level->bombs;
  data_.bomb_count = 0;
  // Counts bombs laid, not draws: a cell drawn twice is skipped and another is drawn. The loop can
  // end because every level has fewer bombs than cells, such as 170 on 480 for "Big hard".
  for (int placed = 0; placed < level->bombs;) {
    const int column = random.random_int_between(1, level->width);
    const int row = random.random_int_between(1, level->height);
    SweeperCell& cell = *get(column, row);
    if (cell.is_bomb) continue;
    cell.is_bomb = true;
    ++placed;
    for (int x = column - 1; x <= column + 1; ++x) {
      for (int y = row - 1; y <= row + 1; ++y) {
        if (SweeperCell* neighbour = get(x, y)) ++neighbour->count;
      }
    }
  }
  return true;
}

SweeperCell* Sweeper::get(int column, int row) {
  if (column < 1 || static_cast<std::size_t>(column) > data_.board.size()) return nullptr;
  std::vector<SweeperCell>& cells = data_.board[static_cast<std::size_t>(column - 1)];
  if (row < 1 || static_cast<std::size_t>(row) > cells.size()) return nullptr;
  return &cells[static_cast<std::size_t>(row - 1)];
}

void Sweeper::reveal(int column, int row) {
  SweeperCell* cell = get(column, row);
  if (!cell) return;
  // Taking the mark off first lowers bomb_count, so a marked bomb counts once after it is
  // uncovered, not twice.
  if (cell->is_marked()) toggle_bomb_mark(column, row);
  // Set before the neighbours are visited, as this is what stops the recursion from coming back
  // here.
  cell->is_revealed = true;
  if (cell->is_bomb) {
    ++data_.bomb_count;
    return;
  }
  ++data_.open_count;
  // Only a cell with count 0 spreads, and none of its neighbours is a bomb, so the spread uncovers
  // no bomb.
  if (cell->count != 0) return;
  for (int x = column - 1; x <= column + 1; ++x) {
    for (int y = row - 1; y <= row + 1; ++y) {
      const SweeperCell* neighbour = get(x, y);
      if (neighbour && !neighbour->is_revealed && !neighbour->is_marked()) reveal(x, y);
    }
  }
}

void Sweeper::toggle_bomb_mark(int column, int row) {
  SweeperCell* cell = get(column, row);
  if (!cell) return;
  if (cell->is_marked()) {
    cell->bomb_marked.reset();
    --data_.bomb_count;
  } else {
    cell->bomb_marked = true;
    ++data_.bomb_count;
  }
}

}  // namespace terravox
