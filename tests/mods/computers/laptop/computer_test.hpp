#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mods/computers/laptop/laptop.hpp"
#include "mods/computers/laptop/os/kernova.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {

/// A world with the computers and two test machines of their own: the laptop "computer_fixture:lid" cycles closed
/// (off), open (off) and open_on (resume) on version "10.00"; the desktop "computer_fixture:box" cycles off and on
/// (a cold start) on version "5.02", without network. "computer_fixture:reader" is a desktop that takes crumbly items,
/// such as "fixture:dirt", as media and may start from them. "computer_fixture:printer" cycles off and on (a cold
/// start) with the printer firmware as its launcher; the paper and the black dye that printers take are defined too.
class ComputerTest : public ::testing::Test {
 protected:
  ComputerTest() : ComputerTest(false) {}
  /// Where several players share the computers.
  explicit ComputerTest(bool multiplayer);

  static void load_computers(ModLoader& mods);

  /// Of the game as it is now, also after a restart.
  std::shared_ptr<Kernova> os(NodePos pos) { return world.mod<Laptop>().os_get(pos); }
  std::optional<std::string> current_app(NodePos pos) { return os(pos)->sysram().current_app; }
  /// Punches until the node is the variant.
  void punch_to(NodePos pos, std::string_view variant);
  /// Opens the form and presses the button.
  void press(NodePos pos, std::string_view button);
  /// The names of the buttons on the form.
  std::vector<std::string> buttons(NodePos pos);
  /// The app at the top of the window frame, or on the desktop the launcher.
  std::string title(NodePos pos);

  TestWorld world;
  /// Only until a restart.
  Laptop& laptop = world.mod<Laptop>();
  TestPlayer& ann = world.join("ann");
};

}  // namespace terravox
