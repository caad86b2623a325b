/*
 * Tests the system that runs on a computer: starting and leaving apps, the stack of apps to return
 * to, timers, and the cache between the running system and the node's metadata. Three small apps
 * are registered for this: one counts timer expiries in RAM, one has no form, one exists from a
 * certain version on. Saving a Kernova reaches the cache first; the node's metadata follows later,
 * at a checkpoint or before the node goes. Tests therefore look at both sides, through os() and
 * through world.meta.
 */
#include "mods/computers/laptop/app_events.hpp"
#include "platform/forms/parsed_form.hpp"
#include "platform/server/server.hpp"
#include "tests/mods/computers/laptop/computer_test.hpp"

namespace terravox {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

struct Ticks {
  int count = 0;

  // The name given here is the key in the saved text: a count of 7 in the "ticking" store reads
  // "ticking={count=7}", which tests search for.
  static void saved_fields(auto field) { field("count", &Ticks::count); }
};

/// Keeps whatever form the computer shows.
class SilentApp : public App {
 public:
  // nullopt leaves the screen as it was, unlike an app with an empty form, which still gets the
  // window frame.
  std::optional<FormMarkup> formspec(AppContext&, Kernova&) const override { return std::nullopt; }
};

/// Counts the expiries of a timer of two seconds, which its button starts, and opens the other app.
class TickingApp : public App {
 public:
  std::optional<FormMarkup> formspec(AppContext&, Kernova& os) const override {
    FormMarkup form;
    form.form_label({1, 1}, "ticks " + std::to_string(ticks(os).count));
    form.form_button({1, 2, 2, 1}, "start", "Start");
    form.form_button({1, 3, 2, 1}, "other", "Other");
    return form;
  }
  void receive_fields(AppContext&, Kernova& os, PlayerHandle, const FormFields& fields) const override {
    // Arms the timer through the system, which stores it under the running app when the computer
    // is switched off.
    if (fields.has("start")) os.timer().timer_arm(2);
    if (fields.has("other")) os.set_app("other");
  }
  bool on_timer(AppContext&, Kernova& os, double) const override {
    ++ticks(os).count;
    // Returning true keeps the timer going, so one press of "start" leads to repeated expiries.
    return true;
  }

  // Returns the stored object itself, so tests can change the count in place. Static, so that they
  // need no app instance.
  static Ticks& ticks(Kernova& os) { return *os.bdev().get_app_storage<Ticks>(DiskType::ram, "ticking"); }
};

class KernovaTest : public ComputerTest {
 protected:
  KernovaTest() {
    laptop.apps.register_app("ticking", {.app_name = "Ticking", .app_info = "Ticking app"},
                             std::make_shared<TickingApp>());
    // "5.51" lies between the versions of the two machines, so the lid offers this app and the box
    // does not.
    laptop.apps.register_app("other", {.app_name = "Other", .app_info = "Other app", .versions = {os_version("5.51")}},
                             std::make_shared<App>());
    laptop.apps.register_app("silent", {.app_name = "Silent"}, std::make_shared<SilentApp>());
  }

  const NodePos lid = ann.place("computer_fixture:lid_closed", {1, 0, 0});
  const NodePos box = ann.place("computer_fixture:box_off", {3, 0, 0});
};

TEST_F(KernovaTest, APlacedComputerIsOffAndTwoPunchesOpenTheDesktopInItsTheme) {
  EXPECT_EQ(world.meta(lid, node_form), "");
  EXPECT_EQ(world.meta(lid, hover_text), "Lid Book");
  // Being off is a view of its own, so a computer that is off still has a current app.
  EXPECT_EQ(current_app(lid), power_off_view);
  EXPECT_EQ(os(lid)->sysdata()->theme, "Red");

  punch_to(lid, "computer_fixture:lid_open_on");
  EXPECT_EQ(current_app(lid), "launcher");
  EXPECT_THAT(buttons(lid),
              ElementsAre("calculator", "calculator", "chessora", "chessora", "launcher_settings", "launcher_settings",
                          "other", "other", "silent", "silent", "ticking", "ticking", "tilefall", "tilefall",
                          "tntsweeper", "tntsweeper", "os_clock", "close_window"));
  EXPECT_THAT(world.meta(lid, node_form), HasSubstr("laptop_theme_red_desktop_background.png"));
  EXPECT_THAT(world.meta(lid, node_form), HasSubstr("time %c"));
  EXPECT_EQ(world.map().read_node(lid).definition()->light_emission, 4);
}

TEST_F(KernovaTest, VersionsCompareAsNumbers) {
  punch_to(box, "computer_fixture:box_on");
  EXPECT_THAT(buttons(box), Not(Contains("other")));
  EXPECT_FALSE(os(box)->is_app_compatible("other"));
  // The lid runs "10.00". Compared as text, "10.00" would sort before "5.51" and the app would be
  // missing here.
  EXPECT_TRUE(os(lid)->is_app_compatible("other"));
  EXPECT_FALSE(os(lid)->is_app_compatible("missing"));
  EXPECT_TRUE(os(box)->is_theme_compatible("Basic"));
  EXPECT_FALSE(os(box)->is_theme_compatible("Red"));
  EXPECT_EQ(os(box)->theme().name(), "Basic");
}

TEST_F(KernovaTest, TheStackHoldsTheAppsStartedFromOtherAppsAndTheBackButtonReturns) {
  punch_to(lid, "computer_fixture:lid_open_on");
  press(lid, "ticking");
  EXPECT_EQ(title(lid), "Ticking app");
  // Started from the launcher, the app has nothing to go back to, so there is no back button.
  EXPECT_THAT(buttons(lid), Not(Contains("os_back")));

  // Started from another app, so "ticking" goes on the stack and the button appears.
  press(lid, "other");
  EXPECT_EQ(os(lid)->sysram().stack, std::vector<std::string>{"ticking"});
  EXPECT_THAT(buttons(lid), Contains("os_back"));
  press(lid, "os_back");
  EXPECT_EQ(current_app(lid), "ticking");
  EXPECT_THAT(os(lid)->sysram().stack, IsEmpty());

  press(lid, "os_exit");
  EXPECT_EQ(current_app(lid), "launcher");
  // Going back with an empty stack, like starting an unknown app, ends at the launcher.
  os(lid)->set_app(pop_app);
  EXPECT_EQ(current_app(lid), "launcher");
  os(lid)->set_app("unregistered");
  EXPECT_EQ(current_app(lid), "launcher");
}

TEST_F(KernovaTest, EachAppKeepsItsTimerWhileSwitchedOffAndAColdStartForgetsIt) {
  punch_to(lid, "computer_fixture:lid_open_on");
  press(lid, "ticking");
  press(lid, "start");
  // Starting the app that already runs keeps its timer and adds nothing to the stack.
  os(lid)->set_app("ticking");
  EXPECT_TRUE(world.map().node_timer_at(lid).timer_is_armed());
  EXPECT_THAT(os(lid)->sysram().stack, IsEmpty());
  world.run_for(5s);
  // Five seconds hold two expiries of two seconds, with about one second of the third already
  // gone.
  EXPECT_EQ(TickingApp::ticks(*os(lid)).count, 2);
  // A timer event has no player behind it, so both fields are empty after it.
  EXPECT_EQ(os(lid)->sysram().current_player, std::nullopt);
  EXPECT_EQ(os(lid)->sysram().last_player, std::nullopt);

  ann.punch(lid);
  // A handle to the node's timer, not a snapshot: the checks after switching on again read the new
  // values through it.
  const NodeTimer timer = world.map().node_timer_at(lid);
  EXPECT_FALSE(timer.timer_is_armed());
  const SuspendedTimer saved = os(lid)->sysram().app_timer.at("ticking");
  EXPECT_EQ(saved.timeout, 2);
  // Time that passes while the computer is off must not count towards the saved timer.
  world.run_for(10s);

  punch_to(lid, "computer_fixture:lid_open_on");
  EXPECT_EQ(current_app(lid), "ticking");
  EXPECT_EQ(timer.timer_timeout(), 2);
  EXPECT_EQ(timer.timer_elapsed(), saved.elapsed);
  // About one second was left, so two more seconds bring one expiry, and the count goes from 2 to
  // 3.
  world.run_for(2s);
  EXPECT_EQ(TickingApp::ticks(*os(lid)).count, 3);

  punch_to(box, "computer_fixture:box_on");
  press(box, "ticking");
  press(box, "start");
  // One punch switches the box off and one on again. Its "on" variant is a cold start, so app and
  // timer are both gone.
  ann.punch(box);
  ann.punch(box);
  EXPECT_EQ(current_app(box), "launcher");
  EXPECT_THAT(os(box)->sysram().app_timer, IsEmpty());
  EXPECT_FALSE(world.map().node_timer_at(box).timer_is_armed());
}

TEST_F(KernovaTest, AComputerThatIsOffTakesNoFormInput) {
  punch_to(lid, "computer_fixture:lid_open_on");
  press(lid, "ticking");
  ann.right_click(lid);
  ann.punch(lid);
  EXPECT_EQ(current_app(lid), power_off_view);

  // Calls the handler directly, past the client, with a button of the frame and the name of an
  // app; neither may wake the computer.
  receive_fields(*os(lid), ann.handle(), {.values = {{"os_exit", ""}, {"ticking", ""}}});
  EXPECT_EQ(current_app(lid), power_off_view);
  EXPECT_EQ(world.meta(lid, node_form), "");
}

TEST_F(KernovaTest, TheNodeLagsBehindTheCacheAtMostAboutSixteenSeconds) {
  punch_to(lid, "computer_fixture:lid_open_on");
  press(lid, "ticking");
  // Holding the first object keeps its address from being reused, which makes the later comparison
  // with os(lid) meaningful.
  const std::shared_ptr<Kernova> first = os(lid);
  TickingApp::ticks(*first).count = 7;
  first->save();
  // Saving has reached the cache but not yet the node.
  EXPECT_THAT(world.meta(lid, "laptop_ram"), Not(HasSubstr("count=7")));

  // Uses the computer every second for 20 seconds, longer than the allowed lag, so that the write
  // can't depend on the computer being idle.
  for (int second = 0; second < 20; ++second) {
    ann.right_click(lid);
    ann.press("nothing");
    world.run_for(1s);
  }
  EXPECT_THAT(world.meta(lid, "laptop_ram"), HasSubstr("ticking={count=7}"));
  // The cache has dropped its entry meanwhile; a new object was read from the node and carries the
  // same count.
  EXPECT_NE(os(lid), first);
  EXPECT_EQ(TickingApp::ticks(*os(lid)).count, 7);
}

TEST_F(KernovaTest, TheCacheIsWrittenAtCheckpointsAndBeforeTheNodeGoes) {
  punch_to(lid, "computer_fixture:lid_open_on");
  const std::shared_ptr<Kernova> held = os(lid);
  TickingApp::ticks(*held).count = 3;
  held->save();
  // A checkpoint writes the node but keeps the cache entry, whereas the export below writes it and
  // drops the entry.
  world.game().server.checkpoint();
  EXPECT_NE(laptop.kernova_cache.get(lid), nullptr);
  EXPECT_THAT(world.meta(lid, "laptop_ram"), HasSubstr("ticking={count=3}"));

  TickingApp::ticks(*held).count = 4;
  held->save();
  const ExportedMetadata moved = world.map().node_metadata_at(lid).meta_export();
  EXPECT_THAT(std::string(moved.exported_fields.meta_read_text("laptop_ram")), HasSubstr("ticking={count=4}"));
  EXPECT_EQ(laptop.kernova_cache.get(lid), nullptr);

  // Saves through an object whose cache entry is gone, then replaces the node. Nothing of the
  // computer may turn up in the dirt's metadata, even 20 seconds later.
  held->save();
  world.put(lid, "fixture:dirt");
  EXPECT_EQ(laptop.kernova_cache.get(lid), nullptr);
  world.run_for(20s);
  EXPECT_EQ(world.meta(lid, "laptop_ram"), "");
}

}  // namespace
}  // namespace terravox

namespace terravox {
namespace {

TEST_F(KernovaTest, AnAppWithoutAFormKeepsTheScreenAndOneWithAnEmptyFormShowsOnlyTheFrame) {
  punch_to(lid, "computer_fixture:lid_open_on");
  const std::string desktop = world.meta(lid, node_form);
  press(lid, "silent");
  EXPECT_EQ(current_app(lid), "silent");
  EXPECT_EQ(world.meta(lid, node_form), desktop);

  // This app adds no content, so just the frame shows. The back button is there because "silent"
  // was running before.
  os(lid)->set_app("other");
  EXPECT_EQ(title(lid), "Other app");
  EXPECT_THAT(buttons(lid), ElementsAre("os_back", "os_exit"));
}

TEST_F(KernovaTest, WhatTheCacheHeldAtTheLastCheckpointSurvivesACrash) {
  punch_to(lid, "computer_fixture:lid_open_on");
  press(lid, "ticking");
  TickingApp::ticks(*os(lid)).count = 5;
  // The test calls neither save nor checkpoint after setting the count. Input and eight seconds of
  // running must be enough to bring it to disk.
  for (int second = 0; second < 8; ++second) {
    ann.press("keep");
    world.run_for(1s);
  }
  ann.forget_client();
  world.crash_and_restart();
  EXPECT_EQ(TickingApp::ticks(*os(lid)).count, 5);
}

}  // namespace
}  // namespace terravox
