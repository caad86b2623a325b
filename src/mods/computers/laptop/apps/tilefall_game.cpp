/*
 * Runs the falling-blocks game on a TilefallState. tick lowers the piece or, when it rests, fixes
 * it, clears full rows, redraws the fixed blocks and brings in the next piece; key moves, turns
 * and drops the piece between ticks. Both rely on check_position to tell whether a place is free.
 * Squares count from 0 at the top left, while shape numbers and rotations count from 1. The markup
 * of board and preview is kept in the record and rebuilt only when a piece is fixed or a game
 * starts.
 */
#include "mods/computers/laptop/apps/tilefall_game.hpp"

#include <algorithm>
#include <array>
#include <span>

#include <fmt/format.h>

#include "platform/forms/form_markup.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

struct Cell {
  int x;
  int y;
};

using Rotation = std::array<Cell, 4>;

struct Shape {
  std::span<const Rotation> rotations;
  std::string_view tint;
};

// Cells are column and row offsets from the piece's x and y, rows growing downwards. rotate steps
// through the entries in this order; the square looks the same however it is turned and has just
// one.
constexpr Rotation square[] = {{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}}};
constexpr Rotation bar[] = {{{{1, 0}, {1, 1}, {1, 2}, {1, 3}}}, {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}}};
constexpr Rotation s_shape[] = {{{{0, 0}, {0, 1}, {1, 1}, {1, 2}}}, {{{1, 0}, {2, 0}, {0, 1}, {1, 1}}}};
constexpr Rotation z_shape[] = {{{{1, 0}, {0, 1}, {1, 1}, {0, 2}}}, {{{0, 0}, {1, 0}, {1, 1}, {2, 1}}}};
constexpr Rotation j_shape[] = {{{{1, 0}, {2, 0}, {1, 1}, {1, 2}}},
                                {{{0, 1}, {1, 1}, {2, 1}, {2, 2}}},
                                {{{1, 0}, {1, 1}, {0, 2}, {1, 2}}},
                                {{{0, 0}, {0, 1}, {1, 1}, {2, 1}}}};
constexpr Rotation l_shape[] = {{{{1, 0}, {1, 1}, {1, 2}, {2, 2}}},
                                {{{0, 1}, {1, 1}, {2, 1}, {0, 2}}},
                                {{{0, 0}, {1, 0}, {1, 1}, {1, 2}}},
                                {{{0, 1}, {1, 1}, {2, 1}, {2, 0}}}};
constexpr Rotation t_shape[] = {{{{1, 0}, {0, 1}, {1, 1}, {2, 1}}},
                                {{{1, 0}, {1, 1}, {1, 2}, {2, 1}}},
                                {{{0, 1}, {1, 1}, {2, 1}, {1, 2}}},
                                {{{0, 1}, {1, 0}, {1, 1}, {1, 2}}}};

/// By shape number, from 1.
constexpr Shape shapes[shape_count] = {
    {square, "#00FFFF"},  {bar, "#FF00FF"},     {s_shape, "#FF0000"}, {z_shape, "#0000FF"},
    {j_shape, "#00FF00"}, {l_shape, "#FF4500"}, {t_shape, "#FFFF00"},
};

constexpr std::string_view block_picture = "laptop_tilefall_block.png";
constexpr double block_pitch_x = 0.42;
constexpr double block_pitch_y = 0.44;
constexpr double block_size = 0.47;
// Column of the piece's origin, not of its first block: an upright bar enters in column 4 + 1 = 5.
constexpr int entry_column = 4;
constexpr int line_score = 20;
constexpr Vec2 preview_place{6.5, 0.8};
/// Far beyond what a game reaches, and far enough below the largest int that scoring cannot overflow.
constexpr int highest_score = 1'000'000'000;

bool is_shape(int id) {
  return id >= 1 && id <= shape_count;
}

const Shape& shape(int id) {
  return shapes[static_cast<std::size_t>(id - 1)];
}

// Neither number is checked here, so both must be in range; is_playable makes sure of that for the
// falling piece of a stored record.
const Rotation& rotation(int id, int rot) {
  return shape(id).rotations[static_cast<std::size_t>(rot - 1)];
}

int random_shape(SeededRandom& random) {
  return random.random_int_between(1, shape_count);
}

}  // namespace

bool Tilefall::is_playable(const TilefallState& data) {
  if (!is_shape(data.cur) || !is_shape(data.nex) || data.score < 0 || data.score > highest_score) return false;
  if (data.rot < 1 || data.rot > static_cast<int>(shape(data.cur).rotations.size())) return false;
  // The falling piece may overlap fixed blocks, as a new piece enters without a test, but never leaves the field.
  return std::ranges::all_of(rotation(data.cur, data.rot), [&](Cell cell) {
    const int column = cell.x + data.x;
    const int row = cell.y + data.y;
    return column >= 0 && column < field_columns && row >= 0 && row < field_rows;
  });
}

TilefallState Tilefall::new_game(SeededRandom& random, std::optional<std::string> monochrome) {
  TilefallState data;
  data.nex = random_shape(random);
  data.cur = random_shape(random);
  data.x = entry_column;
  const Tilefall game(data, random, std::move(monochrome));
  data.previewstring = game.draw_shape(data.nex, 0, 0, 1, preview_place.x, preview_place.y);
  return data;
}

bool Tilefall::check_position(int x, int y, int rot) const {
  return std::ranges::all_of(rotation(data_.cur, rot), [&](Cell cell) {
    const int column = cell.x + x;
    const int row = cell.y + y;
    if (column < 0 || column >= field_columns || row < 0 || row >= field_rows) return false;
    // Rows that the board does not have yet are free: add makes them when the first piece is
    // fixed.
    if (static_cast<std::size_t>(row) >= data_.board.size()) return true;
    return std::ranges::find(data_.board[static_cast<std::size_t>(row)], column, &FixedBlock::column) ==
           data_.board[static_cast<std::size_t>(row)].end();
  });
}

bool Tilefall::stuck() const {
  return !check_position(data_.x, data_.y + 1, data_.rot);
}

bool Tilefall::tick() {
  if (!stuck()) {
    ++data_.y;
    return true;
  }
  // A piece that cannot fall at all ends the game, and is not fixed.
  if (data_.y <= 0) return false;
  // The order matters: add needs the current piece, full rows must go before the markup is built,
  // and the next piece overwrites the position last. A piece fixed here has y above 0 and so has
  // passed check_position, which keeps two blocks out of one square.
  add();
  check_lines();
  update_boardstring();
  enter_next_piece();
  return true;
}

void Tilefall::move(int dx, int dy) {
  if (!check_position(data_.x + dx, data_.y + dy, data_.rot)) return;
  data_.x += dx;
  data_.y += dy;
}

void Tilefall::rotate(int dr) {
  const int turns = static_cast<int>(shape(data_.cur).rotations.size());
  // With four rotations, 4 + 1 gives 1, and 1 - 1 gives 0, which becomes 4 below. The square's
  // single rotation gives 0 each time and becomes 1.
  int turned = floor_mod(data_.rot + dr, turns);
  if (turned == 0) turned = turns;
  if (check_position(data_.x, data_.y, turned)) data_.rot = turned;
}

void Tilefall::key(const TilefallControls& controls) {
  if (controls.left) move(-1, 0);
  if (controls.rotate_left) rotate(-1);
  if (controls.down) {
    // The point is given even when the piece rests on something.
    ++data_.score;
    move(0, 1);
  }
  if (controls.drop) {
    // A fall of 5 rows earns 10 points. The piece is not fixed here but at a later tick, so it can
    // still slide or turn where it landed.
    while (!stuck()) {
      data_.score += 2;
      move(0, 1);
    }
  }
  if (controls.rotate_right) rotate(1);
  if (controls.right) move(1, 0);
}

std::string Tilefall::block_texture(int shape_id) const {
  // The theme's single colour wins over the shape's tint. White is for a fixed block whose number
  // is no shape, for which shape would read outside its table.
  const std::string_view tint = monochrome_          ? std::string_view(*monochrome_)
                                : is_shape(shape_id) ? shape(shape_id).tint
                                                     : std::string_view("#FFFFFF");
  return fmt::format("{}^[colorize:{}:128", block_picture, tint);
}

std::string Tilefall::draw_shape(int id, int x, int y, int rot, double posx, double posy) const {
  FormMarkup blocks;
  const std::string texture = block_texture(id);
  for (const Cell cell : rotation(id, rot)) {
    // x and y are in squares, posx and posy in form units: with both of these 0, cell (1, 2) of a
    // piece at (4, 3) lies at 5 * 0.42 = 2.1 and 5 * 0.44 = 2.2.
    const FormRect area{(cell.x + x) * block_pitch_x + posx, (cell.y + y) * block_pitch_y + posy, block_size,
                        block_size};
    blocks.form_image(area, texture);
  }
  return blocks.text();
}

void Tilefall::add() {
  if (data_.board.size() < static_cast<std::size_t>(field_rows)) data_.board.resize(field_rows);
  for (const Cell cell : rotation(data_.cur, data_.rot)) {
    data_.board[static_cast<std::size_t>(cell.y + data_.y)].push_back({cell.x + data_.x, data_.cur});
  }
}

void Tilefall::scroll(int line) {
  // Runs upwards so that each row is taken before it is overwritten. Row 0 has none above it and
  // is emptied explicitly, as a moved-from vector need not be empty.
  for (int row = line; row >= 1; --row) {
    data_.board[static_cast<std::size_t>(row)] = std::move(data_.board[static_cast<std::size_t>(row - 1)]);
  }
  data_.board[0].clear();
}

void Tilefall::check_lines() {
  for (int row = 0; row < static_cast<int>(data_.board.size()) && row < field_rows; ++row) {
    // A row lists one entry per occupied column, so its size tells whether it is full. After
    // scroll it holds the row above, already found not full, so the loop can go on downwards.
    if (data_.board[static_cast<std::size_t>(row)].size() != static_cast<std::size_t>(field_columns)) continue;
    scroll(row);
    data_.score += line_score;
  }
}

void Tilefall::update_boardstring() {
  FormMarkup blocks;
  for (std::size_t row = 0; row < data_.board.size(); ++row) {
    for (const FixedBlock& block : data_.board[row]) {
      const FormRect area{block.column * block_pitch_x, static_cast<double>(row) * block_pitch_y, block_size,
                          block_size};
      blocks.form_image(area, block_texture(block.shape));
    }
  }
  data_.boardstring = blocks.text();
}

void Tilefall::enter_next_piece() {
  data_.cur = data_.nex;
  data_.nex = random_shape(random_);
  data_.x = entry_column;
  data_.y = 0;
  // Rotation 1 exists for every shape, while the old number may not: after a t_shape at 4, the
  // square has only 1.
  data_.rot = 1;
  data_.previewstring = draw_shape(data_.nex, 0, 0, 1, preview_place.x, preview_place.y);
}

}  // namespace terravox
