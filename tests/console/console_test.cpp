/*
 * Runs the text console on scripts and compares its answers, errors, log and exit code. A call to
 * play() is a complete run, and runs of one test share a world folder, so a second run shows what
 * the first one saved. A test that needs its own content sets further_mod before it calls play();
 * the entities and helper functions between the tests are such content. The last tests go around
 * the fixture and check the command line, input from a pseudo-terminal and the colouring of
 * output.
 */
#include "console/console.hpp"

#include <chrono>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <stdlib.h>
#include <unistd.h>

#include "builtin/game/handlers.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/registration.hpp"
#include "console/command_line.hpp"
#include "console/input/terminal_input.hpp"
#include "console/screen.hpp"
#include "platform/forms/form_markup.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"
#include "platform/players/effects.hpp"
#include "support/text/color.hpp"
#include "tests/support/fixture_mod.hpp"
#include "tests/support/temporary_folder.hpp"

namespace terravox {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

struct Transcript {
  int exit_code = 0;
  std::string answers;
  std::string errors;
  std::string log;
};

class ConsoleTest : public testing::Test {
 protected:
  /// Each call is one run of the program on the same world.
  Transcript play(const std::string& script) {
    Transcript transcript;
    // The fixed seed and the flat map put the ground in the same place in every run, which the
    // coordinates in the scripts depend on.
    const ConsoleOptions options{
        .world_folder = folder.path(),
        .seed = 1,
        .multiplayer = multiplayer,
        .settings = {{"mg_name", "flat"}, {"node_drop", "false"}},
        .log_sink = [&](LogLevel, std::string_view line) { transcript.log.append(line).append("\n"); },
    };
    const ModList mods = [this](ModLoader& loader) {
      load_fixture_mod(loader);
      // An empty function loads no second mod, so a test can take its content away again by
      // setting further_mod to nullptr between runs.
      if (further_mod) loader.load("further", further_mod);
    };

    std::istringstream input(script);
    std::ostringstream answers;
    std::ostringstream errors;
    transcript.exit_code = run_console(options, mods, {input, answers, errors});
    transcript.answers = answers.str();
    transcript.errors = errors.str();
    return transcript;
  }

  TemporaryFolder folder;
  bool multiplayer = false;
  // It is called during play(), so what a test lets it capture by reference has to live until that
  // run is over.
  std::function<void(Game&)> further_mod;
};

TEST_F(ConsoleTest, AWorldIsCraftedDugBuiltLitFloodedAndFoundAgain) {
  // The pick is made from two cobbles laid side by side in the craft grid and is then used on the
  // ground, one node along and one below the player. What lies in main:2 afterwards goes into slot
  // 3 of the chest, and the lamp and the water are given five seconds to take effect.
  const Transcript first = play(R"(
    /grantme give
    /giveme fixture:cobble 2
    move main:1 craft:1 1
    move main:1 craft:2
    craft
    wield fixture:pick
    dig ~1,~-1,~
    /giveme fixture:chest
    wield fixture:chest
    place 0,-1,2
    place 0,0,2
    move main:2 0,0,2/main:3
    close
    put 5,-3,0 air
    put 5,-4,0 fixture:lamp
    put -12,0,0 fixture:water_source
    wait 5
  )");
  ASSERT_EQ(first.exit_code, 0) << first.errors;
  EXPECT_THAT(first.answers,
              AllOf(HasSubstr("label Chest"), HasSubstr("list 0,0,2/main:1-8"), Not(HasSubstr("refused"))));

  // A new run on the same folder finds the hole lit by the lamp below it, the water two nodes from
  // its source, and the contents of the chest and the inventory.
  const std::string second = play("node 1,-1,0\nnode 5,-3,0\nnode -10,0,0\ninv 0,0,2\ninv").answers;
  EXPECT_THAT(second, HasSubstr("air param2=0 light=11\nfixture:water_flowing param2=6"));
  EXPECT_THAT(second, AllOf(HasSubstr("main:3 fixture:cobble\n"), HasSubstr("main:1 fixture:pick 1 ")));
}

TEST_F(ConsoleTest, ANodeOfARemovedModCanBeDugAway) {
  further_mod = [](Game& game) { game.items.define_node("further:relic", {}); };
  play("put 1,0,0 further:relic");

  // The node is still in the saved map under its old name, although nothing defines it any more.
  further_mod = nullptr;
  EXPECT_THAT(play("node 1,0,0\ndig 1,0,0\nnode 1,0,0").answers,
              AllOf(StartsWith("further:relic "), HasSubstr("\nair "), Not(HasSubstr("refused"))));
}

TEST_F(ConsoleTest, StatusTellsHowLoudASoundIsAndWhetherItLoops) {
  further_mod = [](Game& game) {
    game.items.define_node("further:bell", {.handle_node_right_click = [](Game& owner, NodePos pos, auto&&...) {
                             owner.effects.play_sound(
                                 {"further_hum"},
                                 {.at_position = pos.center(), .sound_gain = 0.0675, .loop_sound = true});
                             // Played with default gain and without looping, so the status line is
                             // expected to end right after the name.
                             owner.effects.play_sound({"further_ring"}, {.at_position = pos.center()});
                             return PileResult();
                           }});
  };
  EXPECT_THAT(play("put 1,0,0 further:bell\nplace 1,0,0\nstatus").answers,
              AllOf(HasSubstr("heard further_hum, gain 0.0675, looping\n"), HasSubstr("heard further_ring\n")));
}

TEST_F(ConsoleTest, AMalformedLineEndsTheScriptButKeepsTheWorld) {
  const Transcript broken = play("# a comment\nput 1,0,0 fixture:dirt\ndig 1,0\nput 2,0,0 fixture:dirt");
  EXPECT_EQ(broken.exit_code, 1);
  EXPECT_THAT(broken.errors, AllOf(StartsWith("error: line 3: "), HasSubstr("usage: dig POS")));

  // The dirt placed before the error was saved, and the air behind it shows that the script had
  // stopped.
  EXPECT_THAT(play("node 1,0,0\nnode 2,0,0").answers, HasSubstr("fixture:dirt param2=0 light=0\nair "));
}

TEST_F(ConsoleTest, TellsMalformedLinesFromRefusedOnes) {
  // These lines cannot be read as commands, be it for an unknown verb, a missing part or a bad
  // number, so they end the run with exit code 1.
  for (const char* line : {"jump", "wait -1", "wait nan", "go 1,2,x", "move main:0 main:1", "keys fly", "drop it",
                           "place 0,0,0 up", "submit a=\"open", "list mods"}) {
    EXPECT_EQ(play(line).exit_code, 1) << line;
  }
  // These are well formed but cannot be done in this world. They are answered with a refusal and
  // leave the exit code at 0, even where the number is as large as 1e30.
  for (const char* line : {"dig 30,-1,0", "punch #999", "go 1e30,0,0", "submit a", "wield 99", "as nobody",
                           "put 0,0,0 no:such", "inv @none", "leave\nstatus"}) {
    const Transcript transcript = play(line);
    EXPECT_EQ(transcript.exit_code, 0) << line;
    EXPECT_THAT(transcript.answers, HasSubstr("refused: ")) << line;
  }
}

TEST_F(ConsoleTest, PlayersTalkWithoutSteeringTheTerminalOrShowingPasswords) {
  multiplayer = true;
  // The chat line carries an escape sequence that would clear a terminal, and the last line joins
  // again with the wrong password, which is refused.
  const Transcript transcript = play("join ann sesame\njoin bob\nas ann\nsay hi \x1b[2J\nleave\njoin ann guess");

  EXPECT_THAT(transcript.answers, AllOf(HasSubstr("[bob] <ann> hi"), HasSubstr("refused: "), Not(HasSubstr("\x1b"))));
  // Both the right and the wrong password are looked for, in the answers as well as in the log.
  EXPECT_THAT(transcript.answers + transcript.log, AllOf(Not(HasSubstr("sesame")), Not(HasSubstr("guess"))));
}

TEST_F(ConsoleTest, SubmitSendsWhatARealClientWould) {
  NameMap<std::string> received;
  further_mod = [&](Game& game) {
    game.handlers.add_player_join_handler([](PlayerHandle player) {
      FormMarkup form;
      // A field without an area is not visible to a player, but its value is still sent with a
      // submission.
      form.form_field({}, "hidden", "", "kept").form_field({0, 0, 1, 1}, "text", "", "");
      player.show_form("note", form.form_exit_button({0, 1, 1, 1}, "save", "Save"));
    });
    game.handlers.add_form_input_handler([&](PlayerHandle, std::string_view, const FormFields& fields) {
      received = fields.values;
      return true;
    });
  };
  // The raw string hands the backslashes to the console as typed, and the console turns them into
  // a quote, a line break and a single backslash.
  play(R"(submit save text="a \"b\"\nc=\\")");

  // Besides the typed text the handler gets the untouched hidden field, the button with its
  // caption as value, and "quit", because the button closes the form.
  EXPECT_EQ(received,
            (NameMap<std::string>{{"hidden", "kept"}, {"quit", "true"}, {"save", "Save"}, {"text", "a \"b\"\nc=\\"}}));
}

TEST_F(ConsoleTest, ButtonsThatShareANameAreToldApartByCaptionAndPicturesByWhereTheyLie) {
  std::string received;
  further_mod = [&](Game& game) {
    game.handlers.add_player_join_handler([](PlayerHandle player) {
      FormMarkup form;
      // Both buttons are named "digit", so the caption is all that tells them apart. It is wrapped
      // in a colour code, which the console must look through when it matches the plain "2".
      for (const std::string_view digit : {"1", "2"}) {
        form.form_image_button({0, 0, 1, 1},
                               {.texture = "key.png", .name = "digit", .caption = color_text("#ff0000", digit)});
      }
      player.show_form("pad", form.form_image({1, 2, 1, 1}, "boom.png"));
    });
    game.handlers.add_form_input_handler([&](PlayerHandle, std::string_view, const FormFields& fields) {
      received = fields.text("digit").value_or("");
      return true;
    });
  };
  const Transcript transcript = play("form\npress digit 2\npress digit 3");

  EXPECT_THAT(transcript.answers, AllOf(HasSubstr("  button digit \""), HasSubstr("2\""), HasSubstr("refused: "),
                                        HasSubstr("  pictures at y=2: x=1 boom.png\n")));
  // The press sends the caption with its colour code, not the plain text by which the button was
  // chosen. There is no button 3, so the second press was refused and left this value alone.
  EXPECT_EQ(received, color_text("#ff0000", "2"));
}

TEST_F(ConsoleTest, TypedTextStaysInItsFieldUntilTheFormCloses) {
  std::vector<std::string> received;
  further_mod = [&](Game& game) {
    game.handlers.add_player_join_handler([](PlayerHandle player) {
      FormMarkup form;
      form.form_field({}, "hidden", "", "kept").form_field({0, 0, 1, 1}, "text", "", "old");
      player.show_form("note", form.form_exit_button({0, 1, 1, 1}, "", "Save"));
    });
    game.handlers.add_form_input_handler([&](PlayerHandle, std::string_view, const FormFields& fields) {
      received.push_back(fmt::format("{} {}", *fields.text("text"), *fields.text("hidden")));
      return true;
    });
  };
  // This submission presses no button, so the form stays open and can be shown and closed
  // afterwards.
  const std::string answers = play("submit text=new hidden=forged\nform\nclose\n").answers;

  EXPECT_THAT(answers, AllOf(HasSubstr("  button \"\" \"Save\" (closes)\n"), HasSubstr("  field text=\"new\"")));
  // The typed text is kept for the second submission, whereas the value given for the hidden field
  // held for one submission only and falls back to "kept".
  EXPECT_THAT(received, ElementsAre("new forged", "new kept"));
}

TEST_F(ConsoleTest, APictureButtonWithoutReadableCaptionShowsItsTooltip) {
  further_mod = [](Game& game) {
    game.handlers.add_player_join_handler([](PlayerHandle player) {
      FormMarkup form;
      // The caption is not an empty string, since it holds a colour code, but nothing of it can be
      // read. The console has to fall back on the tooltip.
      form.form_image_button({0, 0, 1, 1}, {.texture = "icon.png", .name = "go", .caption = color_text("#000000", "")});
      player.show_form("icons", form.form_tooltip("go", "Start the game"));
    });
  };
  EXPECT_THAT(play("form\n").answers, HasSubstr("  button go \"Start the game\"\n"));
}

TEST_F(ConsoleTest, AnIconReadsAsTheLabelUnderItAndATableShowsItsSelectedRow) {
  further_mod = [](Game& game) {
    game.handlers.add_player_join_handler([](PlayerHandle player) {
      FormMarkup form;
      // An icon without a caption and a captioned button right below it share one name, as on a
      // desktop. They are listed as a single button that reads "Notes", so the tooltip is not
      // needed.
      form.form_image_button({0, 0, 1, 1}, {.texture = "icon.png", .name = "notes"});
      form.form_tooltip("notes", "Write notes");
      form.form_image_button({0, 1, 2, 1}, {.texture = "label.png", .name = "notes", .caption = "Notes"});
      const std::string rows[] = {"Red", "Blue"};
      // Rows are counted from 1, so the 2 selects "Blue".
      player.show_form("desktop", form.form_table({0, 2, 2, 2}, "colours", rows, 2));
    });
  };
  const std::string answers = play("form\n").answers;
  EXPECT_THAT(answers, HasSubstr("  button notes \"Notes\"\n"));
  EXPECT_THAT(answers, Not(HasSubstr("Write notes")));
  EXPECT_THAT(answers, HasSubstr("    Red\n    Blue (selected)\n"));
}

TEST_F(ConsoleTest, AHandlersErrorIsLoggedWithItsModAndEndsTheRunInOrder) {
  further_mod = [](Game& game) {
    game.handlers.add_player_death_handler([](PlayerHandle) { throw std::runtime_error("out of flowers"); });
  };
  // Setting health to 0 kills the player and so calls the handler that throws. The chat line after
  // it must not be reached, which its absence from the log shows.
  const Transcript failed = play("put 1,0,0 fixture:dirt\nhealth 0\nsay still here");
  EXPECT_EQ(failed.exit_code, 1);
  EXPECT_THAT(failed.log, AllOf(HasSubstr("further"), HasSubstr("out of flowers"), Not(HasSubstr("still here"))));

  further_mod = nullptr;
  // The run failed, yet the world was saved: the dirt from before the error is found by the next
  // one.
  EXPECT_THAT(play("node 1,0,0").answers, HasSubstr("fixture:dirt"));
}

TEST_F(ConsoleTest, AWorldFileThatCannotBeWrittenAtTheEndIsLoggedOnceAndFailsTheRun) {
  // Its replacement is written beside it first, and no file can be written in the place of a folder.
  std::filesystem::create_directory(folder.path() / "auth.txt.tmp");
  const Transcript failed = play("say hi");
  EXPECT_EQ(failed.exit_code, 1);

  const std::string error = "auth.txt could not be opened for writing";
  const std::size_t first = failed.log.find(error);
  EXPECT_NE(first, std::string::npos) << failed.log;
  // The search starts again one character after the first find, so a second copy of the message
  // would be noticed.
  EXPECT_EQ(failed.log.find(error, first + 1), std::string::npos) << failed.log;
}

TEST_F(ConsoleTest, EveryVerbThatActsSaysWhatCameOfIt) {
  // The second place command aims at the same ground node as the first, but the chest now fills
  // the space above it, so nothing happens. The third points at the chest itself and opens its
  // form.
  const Transcript transcript = play(R"(
    /grantme give
    /giveme fixture:chest 2
    wield fixture:chest
    place 0,-1,2
    place 0,-1,2
    place 0,0,2
    close
    put 1,0,0 fixture:dirt
    dig 1,0,0
    go 0,0,1
    face 90 -30
    keys jump sneak
    drop
  )");
  // The expected text begins with a line break, so its first line must match a whole answer and
  // not just the end of one.
  EXPECT_THAT(transcript.answers, testing::EndsWith(R"(
wielding main:1 fixture:chest 2
placed fixture:chest at (0,0,2); now wielding fixture:chest
nothing happened
opened the form of the node at (0,0,2)
[player] form of the node at (0,0,2)
  label Chest
  list 0,0,2/main:1-8
closed the form
put fixture:dirt at (1,0,0)
dug fixture:dirt at (1,0,0); got fixture:dirt 1
at (0,0,1)
facing 90 -30
holding jump sneak
dropped fixture:chest 1
)"));
}

TEST_F(ConsoleTest, AnActionThatLeavesThePileAsItWasTellsWhatAppeared) {
  further_mod = [](Game& game) {
    define_entity(game, "further:ghost", {.make_entity = [](Game&) { return std::make_unique<Entity>(); }});
    // The pile is handed back unchanged and no node is placed, so the new object is the only thing
    // the console can report.
    const auto summon = [](Game& game, ItemPile& pile, PlayerHandle /*placer*/, const AimTarget& aim) {
      game.objects.spawn_entity(aim.aim_place_pos.center(), "further:ghost");
      return pile;
    };
    game.items.define_craft_item("further:bell", {.handle_place = summon});
  };
  const Transcript transcript = play("/grantme give\n/giveme further:bell\nwield further:bell\nplace 0,-1,2");
  // The object's number is left open by the pattern, and the end anchor makes sure that no further
  // answer follows.
  EXPECT_THAT(transcript.answers, testing::ContainsRegex("\n#[0-9]+ further:ghost appeared at \\(0,0,2\\)\n$"));
}

TEST_F(ConsoleTest, TakingASeatOnAnObjectAndLeavingItAreTold) {
  further_mod = [](Game& game) {
    define_entity(game, "further:raft", {.make_entity = [](Game&) { return std::make_unique<Entity>(); }});
    const auto board = [](Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
      placer.obj_attach_to(game.objects.spawn_entity(aim.aim_place_pos.center(), "further:raft"));
      return pile;
    };
    const auto get_off = [](Game&, ItemPile& pile, PlayerHandle user, const AimTarget&) {
      user.obj_detach();
      return pile;
    };
    game.items.define_craft_item("further:oar", {.handle_place = board, .handle_use = get_off});
  };
  // Placing the oar spawns a raft and seats the player on it, the first use gets him off, and the
  // second finds nothing to leave.
  const Transcript transcript = play("/grantme give\n/giveme further:oar\nwield further:oar\nplace 0,-1,2\nuse\nuse");
  EXPECT_THAT(transcript.answers,
              testing::ContainsRegex("\n#[0-9]+ further:raft appeared at \\(0,0,2\\); seated on #[0-9]+ further:raft\n"
                                     "left #[0-9]+ further:raft\nnothing happened\n$"));
}

/// Lit and put out by a click, which is all that it tells of itself.
class Lantern : public Entity {
 public:
  void handle_entity_right_click(PlayerHandle /*clicker*/) override { is_lit_ = !is_lit_; }
  // A click alters neither the position nor the velocity, so the change can be noticed only by
  // comparing this text before and after.
  std::string describe_contents() const override { return is_lit_ ? "lit" : "dark"; }

 private:
  bool is_lit_ = false;
};

/// A hook hangs a lantern where it is placed.
void define_lanterns(Game& game) {
  define_entity(game, "further:lantern", {.make_entity = [](Game&) { return std::make_unique<Lantern>(); }});
  const auto hang = [](Game& game, ItemPile& pile, PlayerHandle /*placer*/, const AimTarget& aim) {
    game.objects.spawn_entity(aim.aim_place_pos.center(), "further:lantern");
    return pile;
  };
  // The handler returns the pile as it was, so one hook can hang several lanterns.
  game.items.define_craft_item("further:hook", {.handle_place = hang});
}

TEST_F(ConsoleTest, AClickThatChangesOnlyWhatAnObjectTellsOfItselfSaysSo) {
  further_mod = define_lanterns;
  // The first object after the player is numbered 2.
  const Transcript transcript =
      play("/grantme give\n/giveme further:hook\nwield further:hook\nplace 0,-1,2\nclick #2\nclick #2\nclick");
  // The two clicks switch the light on and off again, and the last click has no target.
  EXPECT_THAT(transcript.answers, testing::EndsWith("#2 further:lantern appeared at (0,0,2)\n"
                                                    "#2 further:lantern changed: lit\n"
                                                    "#2 further:lantern changed: dark\n"
                                                    "nothing happened\n"));
}

TEST_F(ConsoleTest, AnEntitysNameStandsForTheNearestOneOfThatName) {
  further_mod = define_lanterns;
  // The lanterns hang at z = 2 and z = -3. From the origin the first is nearer, at 2 against 3,
  // and from z = -2 the second, at 1 against 4. No candle exists, so that name is refused.
  const Transcript transcript = play(
      "/grantme give\n/giveme further:hook 2\nwield further:hook\nplace 0,-1,2\nplace 0,-1,-3\n"
      "click #further:lantern\ngo 0,0,-2\nclick #further:lantern\nclick #further:candle");
  EXPECT_THAT(transcript.answers, testing::EndsWith("#2 further:lantern changed: lit\n"
                                                    "at (0,0,-2)\n"
                                                    "#3 further:lantern changed: lit\n"
                                                    "refused: no such object\n"));
}

/// Punched, it turns back into the block it came from.
class Ember : public Entity {
 public:
  // The reference is kept for the entity's whole life, so the game must outlive it.
  explicit Ember(Game& game) : game_(game) {}
  bool handle_entity_punch(const Punch& /*punch*/, int /*damage*/) override {
    const ObjectHandle self = entity_object_handle();
    // The node's place is read from the object, so it is written before the object is removed.
    game_.map.write_node(nearest_node(self.obj_position()), "further:coal");
    self.obj_despawn();
    return true;
  }

 private:
  Game& game_;
};

TEST_F(ConsoleTest, APunchThatTurnsAnObjectIntoANodeTellsBoth) {
  further_mod = [](Game& game) {
    game.items.define_node("further:coal", {});
    define_entity(game, "further:ember", {.make_entity = [](Game& owner) { return std::make_unique<Ember>(owner); }});
    const auto kindle = [](Game& game, ItemPile& pile, PlayerHandle /*placer*/, const AimTarget& aim) {
      game.objects.spawn_entity(aim.aim_place_pos.center(), "further:ember");
      return pile;
    };
    game.items.define_craft_item("further:flint", {.handle_place = kindle});
  };
  // The first punch changes the map and removes the object in one action, and both are told on a
  // single line. The number 2 then stands for nothing, so the second punch is refused.
  const Transcript transcript =
      play("/grantme give\n/giveme further:flint\nwield further:flint\nplace 0,-1,2\npunch #2\npunch #2");
  EXPECT_THAT(transcript.answers, testing::EndsWith("#2 further:ember appeared at (0,0,2)\n"
                                                    "placed further:coal at (0,0,2); #2 further:ember is gone\n"
                                                    "refused: no such object\n"));
}

/// Takes a punch as a push, at once or, as a cart does, only at its next step.
class Puck : public Entity {
 public:
  explicit Puck(bool waits_for_step) : waits_for_step_(waits_for_step) {}
  bool handle_entity_punch(const Punch& /*punch*/, int /*damage*/) override {
    // Without waiting, the velocity changes within the punch, and no push is left pending to be
    // reported a second way.
    if (!waits_for_step_) entity_object_handle().obj_set_velocity(push_of_a_punch);
    push_ = waits_for_step_ ? push_of_a_punch : Vec3{};
    return true;
  }
  void handle_step(double /*seconds*/) override {
    if (push_ != Vec3{}) entity_object_handle().obj_set_velocity(push_);
    // A push is spent in one step; if it stayed, it would set the velocity anew at each later step
    // and still be reported as pending.
    push_ = {};
  }
  // This lets the console tell of a push that has not yet become a velocity.
  Vec3 pending_push() const override { return push_; }

 private:
  static constexpr Vec3 push_of_a_punch{0, 0, 2};
  bool waits_for_step_;
  Vec3 push_;
};

TEST_F(ConsoleTest, APunchThatPushesAnObjectSaysSoEvenWhenItRollsOnlyAtItsNextStep) {
  further_mod = [](Game& game) {
    // One class serves for both objects. The lambdas copy the flag and the name, because they are
    // called long after this loop has ended.
    for (const bool waits : {false, true}) {
      const std::string name = waits ? "further:cart" : "further:ball";
      define_entity(game, name, {.make_entity = [waits](Game&) { return std::make_unique<Puck>(waits); }});
      const auto set_down = [name](Game& game, ItemPile& pile, PlayerHandle /*placer*/, const AimTarget& aim) {
        game.objects.spawn_entity(aim.aim_place_pos.center(), name);
        return pile;
      };
      game.items.define_craft_item(name + "_item", {.handle_place = set_down});
    }
  };
  // The ball is object 2 and the cart object 3, in the order in which they are set down. The wait
  // gives the cart time to turn its push into motion, and the last punch shows that a cart already
  // rolling reports a new push as well.
  const Transcript transcript = play(
      "/grantme give\n/giveme further:ball_item\n/giveme further:cart_item\nwield further:ball_item\nplace 0,-1,2\n"
      "wield further:cart_item\nplace 2,-1,2\npunch #2\npunch #3\nwait 0.5\npunch #3");
  EXPECT_THAT(transcript.answers, testing::EndsWith("#2 further:ball now moving (0,0,2)\n"
                                                    "#3 further:cart pushed by (0,0,2)\n"
                                                    "#3 further:cart pushed by (0,0,2)\n"));
}

/// The form of a writing surface: one text field, which stays open on a submission.
FormMarkup writing_form() {
  FormMarkup form;
  form.form_field({0, 0, 1, 1}, "text", "", "");
  return form;
}

void write_text(Game& game, NodePos pos, const FormFields& fields) {
  const NodeMetadata metadata = game.map.node_metadata_at(pos);
  // A submission without the field stores an empty text. Both metadata fields are derived from the
  // same input, so sending the same text again changes neither.
  metadata.meta_put_text("text", fields.text("text").value_or(""));
  metadata.meta_put_text("infotext", fmt::format("\"{}\"", fields.text("text").value_or("")));
}

TEST_F(ConsoleTest, ASubmissionThatRewritesTheFieldsOfANodeNamesThem) {
  // A slate keeps its form as a node's form does; a tablet shows one of its own when clicked, as a sign's editor is.
  further_mod = [](Game& game) {
    // The form is stored in the node's metadata when the node is made, so a click opens it without
    // a handler and its fields come back to the node's own handle_form_fields.
    const auto keep_form = [](Game& game, NodePos pos) {
      game.map.node_metadata_at(pos).meta_put_text(node_form, writing_form().text());
    };
    const auto write = [](Game& game, NodePos pos, const FormFields& fields, PlayerHandle) {
      write_text(game, pos, fields);
    };
    game.items.define_node("further:slate", {.handle_construct = keep_form, .handle_form_fields = write});
    const auto show_form = [](Game&, NodePos, Node, PlayerHandle clicker, ItemPile&, const AimTarget&) {
      clicker.show_form("further:tablet", writing_form());
      return PileResult{};
    };
    game.items.define_node("further:tablet", {.handle_node_right_click = show_form});
    // A form shown by hand belongs to no node, so its fields arrive at this general handler, which
    // has to know the tablet's position. The script puts the tablet at exactly (2,0,2). Other
    // forms are passed on by returning false.
    game.handlers.add_form_input_handler([&game](PlayerHandle, std::string_view form, const FormFields& fields) {
      if (form == "further:tablet") write_text(game, {2, 0, 2}, fields);
      return form == "further:tablet";
    });
  };
  // The slate is written twice with the same text, and only the first time counts as a change. Its
  // form is closed before the tablet is clicked, so the last submission goes to the tablet.
  const Transcript transcript = play(
      "/grantme give\n/giveme further:slate\nwield further:slate\nplace 0,-1,2\nplace 0,0,2\n"
      "submit text=hello\nsubmit text=hello\nclose\nput 2,0,2 further:tablet\nplace 2,0,2\nsubmit text=hello");
  EXPECT_THAT(transcript.answers, HasSubstr("further:slate at (0,0,2) changed its fields: infotext, text\n"
                                            "nothing happened\n"));
  EXPECT_THAT(transcript.answers, testing::EndsWith("further:tablet at (2,0,2) changed its fields: infotext, text\n"));
}

TEST_F(ConsoleTest, AClickThatChangesOnlyANodesSecondByteSaysWhatItBecame) {
  further_mod = [](Game& game) {
    const auto turn = [](Game& game, NodePos pos, Node node, PlayerHandle, ItemPile&, const AimTarget&) {
      // The node keeps its name and only its param2 grows by one, so the two clicks take it from 0
      // to 1 and from 1 to 2.
      game.map.exchange_node(pos, node.with_param2(node.param2 + 1));
      return PileResult{};
    };
    game.items.define_node("further:dial", {.handle_node_right_click = turn});
  };
  const Transcript transcript = play("put 0,0,2 further:dial\nplace 0,0,2\nplace 0,0,2");
  EXPECT_THAT(transcript.answers, testing::EndsWith("further:dial at (0,0,2) changed param2 to 1\n"
                                                    "further:dial at (0,0,2) changed param2 to 2\n"));
}

TEST_F(ConsoleTest, AClickThatSeatsThePlayerOrLetsHimUpSaysWhereHeIsAndWhetherHeMayWalk) {
  further_mod = [](Game& game) {
    const auto sit_or_stand = [](Game&, NodePos pos, Node, PlayerHandle clicker, ItemPile&, const AimTarget&) {
      // Whether the player sits is read from his speed factor, which this handler sets to 0 for
      // sitting and back to 1 for standing, so the stool needs no memory of its own.
      const bool sits = clicker.player_movement_factors().speed > 0;
      clicker.obj_shift_to(sits ? pos.center() : pos.center() + Vec3{0, 0, -2});
      clicker.player_set_movement_factors({.speed = sits ? 0.0 : 1.0});
      return PileResult{};
    };
    game.items.define_node("further:stool", {.handle_node_right_click = sit_or_stand});
  };
  const Transcript transcript = play("put 0,0,2 further:stool\nplace 0,0,2\nplace 0,0,2");
  // Sitting moves the player to the stool at z = 2, and standing up puts him two nodes back, at z
  // = 0.
  EXPECT_THAT(transcript.answers, testing::EndsWith("moved to (0,0,2); held still\n"
                                                    "moved to (0,0,0); free to move\n"));
}

TEST_F(ConsoleTest, ALineTooLongIsRefusedBeforeAnythingRepeatsItAndTheScriptGoesOn) {
  // At 2001 characters this one is refused as a chat command, whereas the other, with 1,048,576,
  // is too long for the console. Both get the same short answer.
  const std::string too_long_for_chat = "/" + std::string(2000, 'x');
  const std::string too_long_for_the_console(1 << 20, 'x');
  const Transcript transcript =
      play(fmt::format("{}\n{}\nput 1,0,0 fixture:dirt", too_long_for_chat, too_long_for_the_console));
  EXPECT_EQ(transcript.exit_code, 0) << transcript.errors;
  EXPECT_THAT(transcript.answers,
              StartsWith("refused: the line is too long\nrefused: the line is too long\nput fixture:dirt"));
  // Neither line may be echoed, not even in part, which three of its letters in a row would give
  // away.
  EXPECT_THAT(transcript.answers, Not(HasSubstr("xxx")));
}

TEST(CommandLineTest, ASeedOutOfRangeIsRefused) {
  const TemporaryFolder folder;
  const std::string world = folder.path() / "world";
  const std::string script = folder.path() / "script";
  // The script is empty and the file is closed again at the end of this statement, so the exit
  // code depends on the arguments alone.
  std::ofstream(script) << "";
  const auto exit_code = [&](const char* seed) {
    const char* arguments[] = {"terravox", "--world", world.c_str(), "--set",       "mg_name=flat",
                               "--seed",   seed,      "--script",    script.c_str()};
    return run_command_line(std::ssize(arguments), arguments, load_fixture_mod, "");
  };
  // The accepted seeds run from the lowest signed 64-bit number, -2^63, to the highest unsigned
  // one, 2^64 - 1. One step beyond either end is refused, as are exponents and hexadecimal digits.
  for (const char* seed : {"18446744073709551615", "-9223372036854775808"}) EXPECT_EQ(exit_code(seed), 0) << seed;
  for (const char* seed : {"18446744073709551616", "-9223372036854775809", "1e3", "0x10"}) {
    EXPECT_EQ(exit_code(seed), 1) << seed;
  }
}

TEST(TerminalInputTest, CtrlDAfterAPartlyTypedLineTakesItAsTheLastLine) {
  // A pseudo-terminal stands in for the user: what is written to this end arrives at the other as
  // typed keys. O_NOCTTY keeps it from becoming the controlling terminal of the test process.
  const int keyboard = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(keyboard, 0);
  ASSERT_EQ(grantpt(keyboard), 0);
  // The other end can be opened only after access has been granted and the lock removed.
  ASSERT_EQ(unlockpt(keyboard), 0);
  const int terminal = open(ptsname(keyboard), O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);

  // The terminal is in its usual mode, where Ctrl-D hands over what is typed of a line.
  const std::string_view keys = "say hi\nput 1,0,0 air\x04";
  ASSERT_EQ(write(keyboard, keys.data(), keys.size()), std::ssize(keys));
  TerminalInput input(terminal);
  std::vector<std::string> lines;
  // The deadline turns an end of input that is never noticed into a failed test instead of one
  // that hangs.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!input.has_ended() && std::chrono::steady_clock::now() < deadline) {
    if (const std::optional<InputLine> line = input.read_line_until(deadline)) lines.push_back(line->text);
  }
  // The second line has no line break, since Ctrl-D only handed over what was typed, and it must
  // still be delivered whole.
  EXPECT_THAT(lines, testing::ElementsAre("say hi", "put 1,0,0 air"));
  EXPECT_FALSE(input.failure());
  close(terminal);
  close(keyboard);
}

TEST(ScreenTest, ColoursShowOnlyAtATerminal) {
  const auto shown = [](bool is_terminal) {
    std::ostringstream out;
    // The bell character becomes a space and the line break inside the text a visible \n, so
    // printed text stays on one line. The real line break at the end is added by the screen.
    Screen(out, is_terminal).print(color_escape("#ff0010") + "red\a\n");
    return out.str();
  };
  EXPECT_EQ(shown(false), "red \\n\n");
  // The colour #ff0010 is written as its three decimal parts, 255, 0 and 16, and is reset before
  // the line ends so that it does not run on into later output.
  EXPECT_EQ(shown(true), "\x1b[38;2;255;0;16mred \\n\x1b[0m\n");
}

}  // namespace
}  // namespace terravox
