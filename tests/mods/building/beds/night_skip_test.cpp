/*
 * Checks how several players share one night: who counts as a sleeper, who may force the skip and
 * when it comes by itself. Clicks on the three beds change the set of players in bed, and the
 * tests read the result from the clock, that set and the text of the open forms. A forced skip
 * changes the time at once, while a skip because everybody is in bed needs the world to run for
 * about two seconds.
 */
#include "tests/mods/building/beds/bed_test.hpp"

namespace terravox {
namespace {

/// Three players online at night, with a bed for each of them.
class NightSkipTest : public BedTest {
 protected:
  NightSkipTest() : BedTest({.multiplayer = true}) {
    ann.place("beds:bed", second_bed);
    ann.place("beds:bed", third_bed);
    set_time(0.9);
  }

  std::string form_text(TestPlayer& player) {
    // The form stays open after its player gets up and after the night has ended, so text here
    // does not prove that he is in bed.
    const auto& form = player.client().open_form();
    return form && form->name == "beds_form" ? form->markup : "";
  }

  TestPlayer& bob = world.join("bob");
  TestPlayer& cy = world.join("cy");
  const NodePos second_bed{1, 0, 2};
  const NodePos third_bed{-1, 0, 2};
};

TEST_F(NightSkipTest, TheFormCountsTheSleepersAndAMajorityMayForceTheSkip) {
  ann.right_click(bed);
  EXPECT_THAT(form_text(ann), HasSubstr("1 of 3 players are in bed"));
  EXPECT_THAT(form_text(ann), Not(HasSubstr("force")));

  // One of three is no majority, but two of three are. The form that ann already has open is
  // brought up to date as well.
  bob.right_click(second_bed);
  EXPECT_THAT(form_text(ann), HasSubstr("2 of 3 players are in bed"));
  EXPECT_THAT(form_text(bob), HasSubstr("Force night skip"));
  EXPECT_EQ(form_text(cy), "");

  bob.press("force");
  EXPECT_EQ(time(), 0.23);
  EXPECT_TRUE(sleeping().players_in_bed().empty());
  EXPECT_THAT(form_text(ann), HasSubstr("Good morning."));
}

TEST_F(NightSkipTest, OnlyOneWhoWasInBedMayForceTheSkip) {
  ann.right_click(bed);
  bob.right_click(second_bed);
  // The second click gets him up and leaves one of three in bed, behind a form that still shows
  // the button.
  bob.right_click(second_bed);
  ASSERT_THAT(form_text(bob), HasSubstr("Force night skip")) << "the form stays open after getting up";

  bob.press("force");
  EXPECT_EQ(time(), 0.9);
  EXPECT_TRUE(in_bed(ann));

  // Compared below to see that the leave field of the refused form did not turn him.
  const double cy_yaw = cy.handle().player_look_yaw();
  EXPECT_TRUE(cy.submit({{"leave", std::nullopt}, {"force", std::nullopt}}).refusal);
  EXPECT_EQ(time(), 0.9) << "a form that was never shown to him cannot be sent";
  EXPECT_EQ(cy.handle().player_look_yaw(), cy_yaw);
}

TEST_F(NightSkipTest, LeavingTheBedFromTheFormGetsHimUpOnly) {
  ann.right_click(bed);
  ann.press("leave");
  EXPECT_FALSE(in_bed(ann));
  EXPECT_FALSE(bodies().player_attached(ann.handle()));
}

TEST_F(NightSkipTest, WhenEverybodyIsInBedTheNightEndsForAll) {
  ann.right_click(bed);
  bob.right_click(second_bed);
  cy.right_click(third_bed);
  world.run_for(2.1s);
  EXPECT_EQ(time(), 0.23);
  EXPECT_TRUE(sleeping().players_in_bed().empty());
  EXPECT_THAT(form_text(cy), HasSubstr("Good morning."));
  EXPECT_THAT(ann.chat(), Not(Contains("Good morning."))) << "only a game of one says it in chat";
}

TEST_F(NightSkipTest, ASecondSleeperIsRefusedFromAnOccupiedBed) {
  ann.right_click(bed);
  bob.right_click(bed);
  EXPECT_FALSE(in_bed(bob));
  EXPECT_THAT(bob.chat(), Contains("This bed is already occupied!"));
}

TEST_F(NightSkipTest, APlayerWhoLeavesWhileTheOthersSitStartsTheSkip) {
  // By day the two sit, and sitting counts as being in bed. Once cy is gone they are two of two,
  // and the skip follows after the usual delay.
  set_time(0.5);
  ann.right_click(bed);
  bob.right_click(second_bed);
  cy.leave();
  EXPECT_EQ(time(), 0.5);
  world.run_for(2.1s);
  EXPECT_EQ(time(), 0.23);
}

TEST_F(NightSkipTest, ALeaverLosesHisPlaceAndHisPoseIsNotPlayedAfterHim) {
  ann.right_click(bed);
  // Taken before she leaves, to ask for her animation afterwards. The pose is played a moment
  // after the click, and by then she is gone.
  const PlayerHandle gone = ann.handle();
  ann.leave();
  EXPECT_FALSE(in_bed(ann));
  world.run_for(0.3s);
  EXPECT_EQ(bodies().get_animation(gone).animation, "");
  EXPECT_TRUE(world.mod<Beds>().sleeping.can_dig(bed));
}

}  // namespace
}  // namespace terravox
