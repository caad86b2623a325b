/*
 * Tests chess in two layers: the rules on a plain board of 64 names, then games dragged by players
 * on a computer's screen. Slots count from 1 in rows of eight with black at the top, so a white
 * pawn steps by -8 and a black one by +8. judge_move decides, keeps turn, players and messages in
 * the state, and itself moves the castling rook and promotes pawns; the caller then moves the
 * dragged piece.
 */
#include "mods/computers/laptop/apps/chess_pieces.hpp"
#include "mods/computers/laptop/apps/chess_rules.hpp"
#include "platform/forms/parsed_form.hpp"
#include "support/text/color.hpp"
#include "tests/mods/computers/laptop/computer_test.hpp"

namespace terravox {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

/// Slots as the window counts them, from 1.
struct Game {
  ChessState state;
  ChessBoard board = starting_board();

  Game() { set_up_game(state); }
  /// Moves as the engine then does when the rules allow it.
  bool drag(std::string_view player, int from, int to) {
    const bool allowed = judge_move(state, board, {from - 1, to - 1, player, 100, "12:00:00"});
    if (allowed) {
      // The rules must see the board before the piece moves. They may also have changed it: a pawn
      // bound for the last row is already a queen in its old slot here.
      board[static_cast<std::size_t>(to - 1)] = std::move(board[static_cast<std::size_t>(from - 1)]);
      // A moved-from string has unspecified contents, so the old slot is emptied explicitly.
      board[static_cast<std::size_t>(from - 1)].clear();
    }
    return allowed;
  }
  const std::string& at(int slot) const { return board[static_cast<std::size_t>(slot - 1)]; }
  void clear(std::initializer_list<int> slots) {
    for (const int slot : slots) board[static_cast<std::size_t>(slot - 1)].clear();
  }
};

TEST(ChessRules, EitherColourMayOpenAndTheFirstToMoveAColourHoldsIt) {
  Game game;
  EXPECT_TRUE(game.drag("bob", 13, 21));
  EXPECT_EQ(game.state.messageWhite, "[12:00:00] bob moved a pawn, it's now your turn.");
  EXPECT_FALSE(game.drag("bob", 12, 20));
  EXPECT_EQ(game.state.messageBlack, "It's not your turn, wait for your opponent to play.");

  // Refused, yet the attempt already gives ann the white pieces, so carl is turned away next.
  EXPECT_FALSE(game.drag("ann", 53, 29)) << "three rows";
  EXPECT_EQ(game.state.playerWhite, "ann");
  EXPECT_FALSE(game.drag("carl", 52, 44));
  EXPECT_EQ(game.state.messageOther, "Someone else plays white pieces!");
  EXPECT_FALSE(game.drag("ann", 57, 49)) << "onto a piece of her own";
  EXPECT_TRUE(game.drag("ann", 58, 43));

  // One person may play both colours. The white pawn on 37 then faces the black one on 29
  // directly, 37 - 8, while 28 lies diagonally, 37 - 9.
  Game alone;
  EXPECT_TRUE(alone.drag("ann", 53, 37));
  EXPECT_TRUE(alone.drag("ann", 13, 29));
  EXPECT_FALSE(alone.drag("ann", 37, 29)) << "a pawn cannot take straight ahead";
  EXPECT_FALSE(alone.drag("ann", 37, 28)) << "nor step aside onto an empty square";
}

TEST(ChessRules, PawnsStepTwiceOnlyFromTheirRowAndBecomeQueensOnTheLast) {
  Game game;
  EXPECT_FALSE(game.drag("ann", 49, 33 + 1)) << "two rows and a column";
  EXPECT_TRUE(game.drag("ann", 49, 41));
  EXPECT_TRUE(game.drag("bob", 9, 17));
  EXPECT_FALSE(game.drag("ann", 41, 25)) << "from row 5 only one row";
  // The board itself counts from 0, so index 41 is slot 42, midway between 50 and 34.
  game.board[41] = piece_name("knight", PieceColor::black, 1);
  EXPECT_FALSE(game.drag("ann", 50, 34)) << "a piece on the square between";

  Game promotion;
  promotion.clear({2, 10});
  // Index 9 is slot 10. The pawn takes the rook in slot 1 diagonally, 10 - 9, and so reaches the
  // last row.
  promotion.board[9] = piece_name("pawn", PieceColor::white, 1);
  EXPECT_TRUE(promotion.drag("ann", 10, 1));
  EXPECT_EQ(promotion.at(1), "laptop:chessora_queen_white");
  EXPECT_EQ(promotion.state.messageBlack, "[12:00:00] ann moved a pawn, it's now your turn.");
}

TEST(ChessRules, CastlingMovesTheRookOnlyWhileKingAndRookHaveNotMoved) {
  Game game;
  game.clear({58, 59, 60, 62, 63});
  // The king goes three squares to 58 and the rook from 57 lands on 59. On the other side it is
  // two squares, 61 to 63, with the rook going from 64 to 62.
  EXPECT_TRUE(game.drag("ann", 61, 58));
  EXPECT_EQ(game.at(57), "");
  EXPECT_EQ(game.at(59), "laptop:chessora_rook_white_1");
  EXPECT_FALSE(game.state.castlingWhiteR);

  Game king_side;
  king_side.clear({62});
  EXPECT_FALSE(king_side.drag("ann", 61, 63)) << "the knight stands between";
  king_side.clear({63});
  EXPECT_TRUE(king_side.drag("ann", 61, 63));
  EXPECT_EQ(king_side.at(62), "laptop:chessora_rook_white_2");
  EXPECT_EQ(king_side.at(64), "");

  Game moved_rook;
  // Slots 2 to 4 lie between rook and king, and clearing 9 lets the rook step out and back. It
  // ends where it began, yet castling is refused. White's pawn moves keep the turns alternating.
  moved_rook.clear({2, 3, 4, 9});
  EXPECT_TRUE(moved_rook.drag("bob", 1, 9));
  EXPECT_TRUE(moved_rook.drag("ann", 49, 41));
  EXPECT_TRUE(moved_rook.drag("bob", 9, 1));
  EXPECT_TRUE(moved_rook.drag("ann", 41, 33));
  EXPECT_FALSE(moved_rook.drag("bob", 5, 2));
}

TEST(ChessRules, LongMovesCannotJumpAndTakingAKingEndsTheGame) {
  Game game;
  EXPECT_FALSE(game.drag("ann", 60, 44)) << "the queen is behind her pawn";
  EXPECT_FALSE(game.drag("ann", 57, 41));
  EXPECT_TRUE(game.drag("ann", 53, 37));
  EXPECT_TRUE(game.drag("bob", 14, 22));
  // The pawn moves before opened both diagonals: 53, 46, 39, 32 for this step and 23, 14, 5 for
  // the one that takes the king.
  EXPECT_TRUE(game.drag("ann", 60, 32));
  EXPECT_TRUE(game.drag("bob", 9, 17));
  EXPECT_TRUE(game.drag("ann", 32, 5));
  EXPECT_EQ(game.state.winner, PieceColor::white);
  EXPECT_EQ(game.state.messageWhite, "ann won the game.");
  EXPECT_EQ(game.state.messageBlack, "ann won the game.");
  EXPECT_FALSE(game.drag("bob", 17, 25));
  EXPECT_EQ(game.state.messageOther, "This game is over.");
}

TEST(ChessRules, TheTimeLeftIsWholeMinutesAndTheirRemainder) {
  // Minutes round down: 245 is 4 * 60 + 5, and -1 is -1 * 60 + 59.
  const std::pair<std::int64_t, std::string_view> cases[] = {
      {245, "4 min. 5 sec."}, {59, "59 sec."}, {1, "1 sec."}, {-1, "-1 min. 59 sec."}};
  for (const auto& [left, text] : cases) EXPECT_EQ(timeout_format(1000 + static_cast<double>(left), 1000), text);
}

class ChessTest : public ComputerTest {
 protected:
  ChessTest() : ComputerTest(true) {
    // The clock reads game_time whenever it is asked, so a test moves time on by adding to it.
    laptop.world_seconds = [this] { return game_time; };
  }

  // Opens the form, moves between slots counted from 0, and steps the world so that the refresh
  // due after a drag has run before labels are read.
  Outcome drag(TestPlayer& player, int from, int to) {
    player.right_click(lid);
    const Outcome outcome = player.client().move_items({lid, "board", from - 1}, {lid, "board", to - 1});
    world.step();
    return outcome;
  }
  std::vector<std::string> labels() {
    std::vector<std::string> texts;
    for (const std::string& label : parse_form(world.meta(lid, node_form)).labels) {
      texts.push_back(strip_color_codes(label));
    }
    return texts;
  }
  int pieces() {
    int count = 0;
    for (int slot = 0; slot < 64; ++slot) count += world.slot(lid, "board", slot).empty() ? 0 : 1;
    return count;
  }

  std::int64_t game_time = 1000;
  const NodePos lid = ann.place("computer_fixture:lid_closed", {1, 0, 0});
  TestPlayer& bob = world.join("bob");
  TestPlayer& carl = world.join("carl");
};

TEST_F(ChessTest, TwoPlayersPlayByDraggingPiecesUntilAKingIsTaken) {
  punch_to(lid, "computer_fixture:lid_open_on");
  press(lid, "chessora");
  EXPECT_EQ(pieces(), 32);

  drag(ann, 53, 37);
  drag(bob, 14, 22);
  drag(ann, 60, 32);
  drag(bob, 9, 17);
  EXPECT_EQ(world.slot(lid, "board", 31), "laptop:chessora_queen_white");
  drag(carl, 58, 43);
  EXPECT_THAT(labels(), Contains("carl Someone else plays white pieces!"));
  EXPECT_EQ(world.slot(lid, "board", 57), "laptop:chessora_knight_white_1");

  drag(ann, 32, 5);
  EXPECT_EQ(pieces(), 31);
  // A label holds the player's name followed by the message, hence the doubled ann.
  EXPECT_THAT(labels(), Contains("ann ann won the game."));
  EXPECT_THAT(labels(), Contains("bob ann won the game."));

  carl.right_click(lid);
  carl.press("new");
  // No game time has passed, so a stranger faces the full 300 seconds, while a player of the game
  // may reset at once.
  EXPECT_THAT(labels().back(), HasSubstr("If you are not a current player, try again in 5 min. 0 sec."));
  ann.right_click(lid);
  ann.press("new");
  EXPECT_EQ(pieces(), 32);
}

TEST_F(ChessTest, NoPieceLeavesTheBoardAndStrangersResetOnlyAnAbandonedGame) {
  punch_to(lid, "computer_fixture:lid_open_on");
  press(lid, "chessora");
  carl.right_click(lid);
  carl.press("new");
  EXPECT_EQ(pieces(), 32) << "before the first move anybody may set the board up";

  ann.right_click(lid);
  // Neither taking the pawn nor moving it to another list gets it off the board.
  ann.take(lid, "board", 48);
  ann.client().move_items({lid, "board", 48}, {lid, "main", 0});
  EXPECT_EQ(world.slot(lid, "board", 48), "laptop:chessora_pawn_white_1");
  EXPECT_EQ(ann.count("laptop:chessora_pawn_white_1"), 0);
  drag(ann, 53, 37);

  // One second short of 300 the reset is refused; at exactly 300 it goes through and the pawn is
  // back at index 52.
  game_time += 299;
  carl.right_click(lid);
  carl.press("new");
  EXPECT_THAT(labels().back(), HasSubstr("try again in 1 sec."));
  game_time += 1;
  carl.press("new");
  EXPECT_EQ(world.slot(lid, "board", 52), "laptop:chessora_pawn_white_5");
}

TEST_F(ChessTest, TheRefreshAfterADragLeavesAComputerThatWasSwitchedOffMeanwhile) {
  punch_to(lid, "computer_fixture:lid_open_on");
  press(lid, "chessora");
  // Moves without the drag helper, which would step the world and run the refresh before the
  // computer is off.
  ann.client().move_items({lid, "board", 52}, {lid, "board", 36});
  punch_to(lid, "computer_fixture:lid_closed");
  world.step();
  EXPECT_EQ(current_app(lid), power_off_view);
  EXPECT_EQ(world.meta(lid, node_form), "");
}

}  // namespace
}  // namespace terravox
