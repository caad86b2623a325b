/*
 * Checks a minesweeper game twice: first its rules on plain state, then the app on a computer's
 * screen. Sweeper works directly on the SweeperState it is given, so the tests act through the
 * game and read the result from the state. Columns and rows count from 1, and get() gives null
 * outside the field. The screen tests go through form fields, which a client can fill with
 * anything, so names that fit no cell must change nothing.
 */
#include "mods/computers/laptop/apps/sweeper_game.hpp"
#include "platform/forms/parsed_form.hpp"
#include "support/text/color.hpp"
#include "tests/mods/computers/laptop/computer_test.hpp"

namespace terravox {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

struct Place {
  int column;
  int row;
};

/// A "Small" game with bombs where the test wants them.
SweeperState small_field(const std::vector<Place>& bombs) {
  // The totals must agree with the bombs: one bomb leaves 81 - 1 = 80 cells to open.
  SweeperState data{.level = "Small", .board = std::vector(9, std::vector<SweeperCell>(9))};
  data.open_all = 81 - static_cast<int>(bombs.size());
  data.bomb_all = static_cast<int>(bombs.size());
  Sweeper game(data);
  for (const Place bomb : bombs) {
    game.get(bomb.column, bomb.row)->is_bomb = true;
    for (int x = bomb.column - 1; x <= bomb.column + 1; ++x) {
      for (int y = bomb.row - 1; y <= bomb.row + 1; ++y) {
        // The bomb's own cell is counted as well, matching the counts init() lays. For a bomb at
        // the edge the null check skips the places outside the field.
        if (SweeperCell* cell = game.get(x, y)) ++cell->count;
      }
    }
  }
  return data;
}

TEST(SweeperGame, LaysTheLevelsBombsAndCountsThemAroundEachCell) {
  SeededRandom random(7);
  SweeperState data;
  Sweeper game(data);
  // An unknown level name is refused and leaves the state without a level.
  EXPECT_FALSE(game.init("Tiny", random));
  EXPECT_FALSE(game.level());

  ASSERT_TRUE(game.init("Small", random));
  EXPECT_EQ(game.level()->name, "Small");
  // 9 x 9 cells less 10 bombs leave 71 to open.
  EXPECT_EQ(data.open_all, 71);
  EXPECT_EQ(data.bomb_all, 10);
  int bombs = 0;
  for (int column = 1; column <= 9; ++column) {
    for (int row = 1; row <= 9; ++row) {
      int around = 0;
      for (int x = column - 1; x <= column + 1; ++x) {
        for (int y = row - 1; y <= row + 1; ++y) around += game.get(x, y) && game.get(x, y)->is_bomb ? 1 : 0;
      }
      EXPECT_EQ(game.get(column, row)->count, around);
      bombs += game.get(column, row)->is_bomb ? 1 : 0;
    }
  }
  EXPECT_EQ(bombs, 10);
  EXPECT_FALSE(game.get(0, 1) || game.get(10, 1) || game.get(1, 10));

  data.board.pop_back();
  EXPECT_FALSE(game.level()) << "a grid of another size is no game";
}

TEST(SweeperGame, AnEmptyCellUncoversItsRegionButNotTheMarkedCellsInIt) {
  // With the one bomb in the middle, its eight neighbours count 1 and every other cell 0, so the
  // empty cells form one connected ring.
  SweeperState data = small_field({{5, 5}});
  Sweeper game(data);
  game.toggle_bomb_mark(9, 9);
  game.reveal(1, 1);
  // Of the 80 cells without a bomb, all but the marked corner are uncovered. The mark itself is
  // what makes the bomb count 1.
  EXPECT_EQ(data.open_count, 79);
  EXPECT_EQ(data.bomb_count, 1);
  EXPECT_FALSE(game.get(5, 5)->is_revealed);
  EXPECT_TRUE(game.get(4, 4)->is_revealed);
  EXPECT_FALSE(game.get(9, 9)->is_revealed);
  EXPECT_TRUE(game.get(9, 9)->is_marked());

  // Uncovering a marked cell clears the mark first; a bomb counts, and the game goes on.
  game.reveal(9, 9);
  EXPECT_EQ(data.bomb_count, 0);
  EXPECT_EQ(data.open_count, 80);
  game.reveal(5, 5);
  EXPECT_EQ(data.bomb_count, 1);
  EXPECT_EQ(data.open_count, 80);
}

class SweeperTest : public ComputerTest {
 protected:
  std::vector<std::string> labels() {
    std::vector<std::string> texts;
    for (const std::string& label : parse_form(world.meta(box, node_form)).labels) {
      texts.push_back(strip_color_codes(label));
    }
    return texts;
  }
  // A covered cell is a button named "field:column:row"; uncovering it takes that button off the
  // form.
  int covered_cells() {
    int count = 0;
    for (const auto& button : parse_form(world.meta(box, node_form)).buttons) {
      count += button.name.starts_with("field:") ? 1 : 0;
    }
    return count;
  }

  const NodePos box = ann.place("computer_fixture:box_off", {3, 0, 0});
};

TEST_F(SweeperTest, PlaysOnTheScreenAndTakesOnlyTheCellsAndLevelsItShows) {
  punch_to(box, "computer_fixture:box_on");
  press(box, "tntsweeper");
  // The first level has 256 cells with 40 bombs, hence 216 to open.
  EXPECT_THAT(labels(), Contains("Fields: 0/216"));
  EXPECT_THAT(labels(), Contains("Bomb: 0/40"));
  EXPECT_EQ(covered_cells(), 256);

  ann.press("reset", "Small");
  EXPECT_THAT(labels(), Contains("Bomb: 0/10"));
  // The button sends the mode being left: after "reveal" a press on a cell marks it, and after
  // "mark" below it uncovers.
  ann.press("mark_mode", "reveal");
  ann.press("field:2:3");
  EXPECT_THAT(labels(), Contains("Bomb: 1/10"));
  EXPECT_THAT(world.meta(box, node_form), HasSubstr("laptop_theme_basic_button.png^laptop_tnt.png"));

  // An extra part, a letter, column 0 or 10 outside 1 to 9, a decimal and a plus sign: none of
  // these names a cell. They are sent in marking mode and again in uncovering mode, since each
  // mode acts on cells differently.
  for (const char* forged : {"field:2:3:1", "field:x:1", "field:0:1", "field:10:1", "field:1.0:1", "field:+1:1"}) {
    ann.press(forged);
  }
  ann.press("mark_mode", "mark");
  for (const char* forged : {"field:2:3:1", "field:x:1", "field:0:1", "field:10:1", "field:1.0:1", "field:+1:1"}) {
    ann.submit({{forged, std::nullopt}});
  }
  EXPECT_THAT(labels(), Contains("Fields: 0/71"));
  EXPECT_EQ(covered_cells(), 81);

  ann.submit({{"reset", "Tiny\n\x1b[2J"}});
  // A line of its own, as the print function writes it: no level label is put before it.
  EXPECT_TRUE(std::ranges::any_of(world.log(), [](const TestWorld::LogLine& line) {
    return line.level == LogLevel::none && line.text == "ERROR: WRONG LEVEL\tTiny\n\x1b[2J";
  }));
  EXPECT_THAT(labels(), Contains("Bomb: 1/10"));

  ann.press("field:2:3");
  SweeperState& data = *os(box)->bdev().get_app_storage<SweeperState>(DiskType::ram, "tntsweeper");
  EXPECT_TRUE(Sweeper(data).get(2, 3)->is_revealed);
  // The bombs lie at random, so the press may open one cell or a whole region; only a drop below
  // 81 is certain.
  EXPECT_LT(covered_cells(), 81);
}

TEST_F(SweeperTest, AColdStartGivesANewGameOfTheFirstLevel) {
  punch_to(box, "computer_fixture:box_on");
  press(box, "tntsweeper");
  ann.press("reset", "Small");
  // The game lives in the computer's ram storage, which switching off clears, so both the level
  // choice and the field are gone.
  punch_to(box, "computer_fixture:box_off");
  punch_to(box, "computer_fixture:box_on");
  EXPECT_EQ(current_app(box), "launcher");
  press(box, "tntsweeper");
  EXPECT_THAT(labels(), Contains("Fields: 0/216"));
}

}  // namespace
}  // namespace terravox
