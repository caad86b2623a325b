#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/random.hpp"

namespace terravox {

/// A block fixed in the field, with the shape it came from, which gives its tint.
struct FixedBlock {
  int column = 0;
  int shape = 0;

  static void saved_fields(auto field) {
    field("column", &FixedBlock::column);
    field("shape", &FixedBlock::shape);
  }

  friend bool operator==(const FixedBlock&, const FixedBlock&) = default;
};

/// A running game. The field is 10 columns by 20 rows, row 0 at the top; the falling piece's position is the top left
/// corner of its box. The form texts of the fixed blocks and of the next piece are kept, so that a step draws only
/// the falling piece anew.
struct TilefallState {
  /// The fixed blocks of each row, from row 0 down; a missing row is empty.
  std::vector<std::vector<FixedBlock>> board;
  std::string boardstring;
  std::string previewstring;
  int score = 0;
  int cur = 1;
  int nex = 1;
  int x = 0;
  int y = 0;
  int rot = 1;

  static void saved_fields(auto field) {
    field("board", &TilefallState::board);
    field("boardstring", &TilefallState::boardstring);
    field("previewstring", &TilefallState::previewstring);
    field("score", &TilefallState::score);
    field("cur", &TilefallState::cur);
    field("nex", &TilefallState::nex);
    field("x", &TilefallState::x);
    field("y", &TilefallState::y);
    field("rot", &TilefallState::rot);
  }

  friend bool operator==(const TilefallState&, const TilefallState&) = default;
};

/// What the game keeps in memory: no game until one is started.
struct TilefallStore {
  std::optional<TilefallState> t;

  static void saved_fields(auto field) { field("t", &TilefallStore::t); }
};

inline constexpr int field_columns = 10;
inline constexpr int field_rows = 20;
inline constexpr int shape_count = 7;
/// Seconds between two steps.
inline constexpr double step_seconds = 0.3;

/// The controls, in the order in which one submission applies them.
struct TilefallControls {
  bool left = false;
  bool rotate_left = false;
  bool down = false;
  bool drop = false;
  bool rotate_right = false;
  bool right = false;
};

/// The rules of the game, over a running game's record.
class Tilefall {
 public:
  /// A monochrome colour draws every block in it instead of its shape's tint.
  Tilefall(TilefallState& data, SeededRandom& random, std::optional<std::string> monochrome = std::nullopt)
      : data_(data), random_(random), monochrome_(std::move(monochrome)) {}

  /// A record whose pieces or turn are no shape's, or whose falling piece lies outside the field, is no game.
  static bool is_playable(const TilefallState& data);
  static TilefallState new_game(SeededRandom& random, std::optional<std::string> monochrome = std::nullopt);

  bool check_position(int x, int y, int rot) const;
  bool stuck() const;
  /// One step: the piece falls a row, or is fixed and the next one enters. False once a new piece cannot fall.
  bool tick();
  void move(int dx, int dy);
  void rotate(int dr);
  void key(const TilefallControls& controls);

  /// The form text of a shape's four blocks.
  std::string draw_shape(int id, int x, int y, int rot, double posx, double posy) const;

 private:
  void add();
  void scroll(int line);
  void check_lines();
  void update_boardstring();
  void enter_next_piece();
  std::string block_texture(int shape) const;

  TilefallState& data_;
  SeededRandom& random_;
  std::optional<std::string> monochrome_;
};

}  // namespace terravox
