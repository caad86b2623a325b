/*
 * Tests a falling-block game as plain rules first and then as an app driven by the computer's
 * timer. Tilefall changes the TilefallState it is given: key() and rotate() move the piece, while
 * tick() makes it fall a row or, when it cannot, fixes it to the board and brings in the next.
 * Positions name the corner of the piece's box, with y growing downwards, and the rows run from 0
 * to 19.
 */
#include "mods/computers/laptop/apps/tilefall_game.hpp"
#include "tests/mods/computers/laptop/computer_test.hpp"

namespace terravox {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr int square = 1;
constexpr int bar = 2;

/// A game with the falling piece where the test wants it.
TilefallState falling(int shape, int x, int y, int rot = 1) {
  // The board starts with its full number of rows, all empty; each row lists only its occupied
  // blocks.
  TilefallState data{.board = std::vector<std::vector<FixedBlock>>(field_rows), .cur = shape, .nex = square};
  data.x = x;
  data.y = y;
  data.rot = rot;
  return data;
}

// Appends to the row without looking at what is there, so use it once per row and on an empty one.
// The gaps name the columns left open.
void fill_row(TilefallState& data, int row, std::initializer_list<int> gaps) {
  for (int column = 0; column < field_columns; ++column) {
    if (std::find(gaps.begin(), gaps.end(), column) == gaps.end()) data.board[row].push_back({column, bar});
  }
}

TEST(TilefallGame, ANewPieceEntersAtTheTopAndFallsOneRowAStep) {
  SeededRandom random(3);
  TilefallState data = Tilefall::new_game(random);
  EXPECT_EQ(data.x, 4);
  EXPECT_EQ(data.y, 0);
  EXPECT_EQ(data.rot, 1);
  EXPECT_TRUE(Tilefall(data, random).tick());
  EXPECT_EQ(data.y, 1);

  TilefallState upright = falling(bar, 4, 0);
  const Tilefall game(upright, random);
  // At x -1 the upright bar fills column 0, still inside; at x 9 it would need column 10, which is
  // outside.
  EXPECT_TRUE(game.check_position(-1, 0, 1)) << "the bar stands in the second column of its box";
  EXPECT_FALSE(game.check_position(9, 0, 1));
  // A column is 0.42 wide, so the bar in column 4 + 1 = 5 is drawn at 5 x 0.42 = 2.1.
  EXPECT_THAT(game.draw_shape(bar, 4, 0, 1, 0, 0),
              HasSubstr("2.1,0;0.47,0.47;laptop_tilefall_block.png^\\[colorize:#FF00FF:128"));
  // A colour given to the game replaces the colours of the shapes.
  EXPECT_THAT(Tilefall(upright, random, "#123456").draw_shape(bar, 4, 0, 1, 0, 0), Not(HasSubstr("#FF00FF")));
}

TEST(TilefallGame, DownAndDropScoreAndLeaveThePieceToTheNextStep) {
  SeededRandom random(3);
  TilefallState data = falling(square, 4, 8);
  Tilefall game(data, random);
  game.key({.drop = true});
  EXPECT_EQ(data.score, 20);
  // The square covers rows 18 and 19 here, so it rests on the floor. It is not fixed yet, which is
  // why it can still be moved left afterwards.
  EXPECT_EQ(data.y, 18);
  game.key({.down = true});
  // Pressing down scores its point even though the piece has no room to move.
  EXPECT_EQ(data.score, 21);
  EXPECT_EQ(data.y, 18);
  game.key({.left = true});
  EXPECT_EQ(data.x, 3);

  EXPECT_TRUE(game.tick());
  EXPECT_EQ(data.board[18].size(), 2u);
  EXPECT_EQ(data.y, 0);
  // The fixed block sits in column 3 and row 18: 3 x 0.42 = 1.26, and at 0.44 a row 18 x 0.44 =
  // 7.92.
  EXPECT_THAT(data.boardstring, HasSubstr("1.26,7.92;"));
}

TEST(TilefallGame, FullRowsVanishTogetherAndTheRowsAboveFall) {
  SeededRandom random(3);
  TilefallState data = falling(square, 4, 18);
  // The square at x 4 fills columns 4 and 5, exactly the gaps, so one step completes both rows.
  fill_row(data, 18, {4, 5});
  fill_row(data, 19, {4, 5});
  data.board[17].push_back({0, bar});
  EXPECT_TRUE(Tilefall(data, random).tick());
  EXPECT_EQ(data.score, 40);
  // Two rows vanished below it, so the lone block from row 17 lands in row 19.
  EXPECT_EQ(data.board[19], (std::vector<FixedBlock>{{0, bar}}));
  EXPECT_TRUE(data.board[18].empty());
}

TEST(TilefallGame, TurnsOnlyWhereTheTurnedPieceFits) {
  SeededRandom random(3);
  TilefallState data = falling(bar, -1, 5);
  Tilefall game(data, random);
  game.rotate(1);
  EXPECT_EQ(data.rot, 1) << "lying, the bar would leave the field";
  data.x = 3;
  // The bar has two positions, so turning back from 1 wraps to 2 and turning on from 2 wraps to 1.
  game.rotate(-1);
  EXPECT_EQ(data.rot, 2);
  game.rotate(1);
  EXPECT_EQ(data.rot, 1);

  TilefallState block = falling(square, 4, 5);
  Tilefall(block, random).rotate(1);
  EXPECT_EQ(block.rot, 1);
}

TEST(TilefallGame, APieceThatCannotFallAtAllEndsTheGame) {
  SeededRandom random(3);
  TilefallState data = falling(square, 4, 0);
  // The square covers rows 0 and 1, and the full row 2 stops it before its first fall. The game
  // ends without fixing the piece to the board.
  fill_row(data, 2, {});
  EXPECT_FALSE(Tilefall(data, random).tick());
  EXPECT_EQ(data.board[0].size(), 0u);

  EXPECT_TRUE(Tilefall::is_playable(data));
  // The square has a single position, so turn 3 does not exist for it; at y 19 its lower half
  // would lie below the last row.
  data.rot = 3;
  EXPECT_FALSE(Tilefall::is_playable(data));
  data.rot = 1;
  data.y = 19;
  EXPECT_FALSE(Tilefall::is_playable(data));
}

class TilefallTest : public ComputerTest {
 protected:
  std::optional<TilefallState> game() {
    return os(lid)->bdev().get_app_storage<TilefallStore>(DiskType::ram, "tilefall")->t;
  }

  const NodePos lid = ann.place("computer_fixture:lid_closed", {1, 0, 0});
};

TEST_F(TilefallTest, TheGameFallsWithTheTimerAndPausesWhileTheLidIsShut) {
  punch_to(lid, "computer_fixture:lid_open_on");
  press(lid, "tilefall");
  EXPECT_THAT(buttons(lid), ::testing::Contains("new"));
  EXPECT_FALSE(game());
  // No game has been started, so a key sent now must not create one.
  ann.press("drop");
  EXPECT_FALSE(game());

  ann.press("new");
  EXPECT_EQ(game()->y, 0);
  // Just enough time for one step of the fall, so y goes up by exactly 1.
  world.run_for(std::chrono::milliseconds(350));
  EXPECT_EQ(game()->y, 1);
  EXPECT_THAT(world.meta(lid, node_form), HasSubstr("Score:...0"));

  // Three seconds would be several steps; the piece stays put, and opening the lid resumes the
  // same app and game.
  punch_to(lid, "computer_fixture:lid_closed");
  world.run_for(std::chrono::seconds(3));
  EXPECT_EQ(game()->y, 1);
  punch_to(lid, "computer_fixture:lid_open_on");
  EXPECT_EQ(current_app(lid), "tilefall");
  world.run_for(std::chrono::milliseconds(350));
  EXPECT_EQ(game()->y, 2);

  ann.right_click(lid);
  ann.press("os_exit");
  // Leaving the app stops the fall too, and the kept game is shown again at the same height.
  world.run_for(std::chrono::seconds(3));
  press(lid, "tilefall");
  EXPECT_EQ(game()->y, 2);
}

}  // namespace
}  // namespace terravox
