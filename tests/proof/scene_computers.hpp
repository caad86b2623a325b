#pragma once

#include <span>
#include <string_view>

#include "builtin/mod_loader.hpp"
#include "support/random.hpp"
#include "tests/proof/item_ledger.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {

/// The laptop and the printer of the conservation scene, and the moves that only computers take. The printer and the
/// disk that the laptop takes come from a fixture: the game's computers serve both, though no mod of the game defines
/// them.
class SceneComputers {
 public:
  /// What a move came to. A dug computer lies where it stood, out of the magnet's reach, until it is gathered.
  enum class Move { nothing, made, wants_gathering };

  SceneComputers(TestWorld& world, SeededRandom& random) : world_(world), random_(random) {}

  /// The printer and the disk, after the game's mods.
  static void define_fixture(ModLoader& mods);
  /// What the laptop and the printer take, which each player is given.
  static std::span<const std::string_view> stock();
  /// Printing turns a sheet of paper and a tenth of a dye into a page, so the totals count each page as what it was
  /// made of, and dye in tenths.
  static ItemCounts in_ledger_units(ItemCounts counts);
  /// Neither a disk, which a punch would put into a computer, nor anything that a click on a computer without a form
  /// would place beside it. False when the hotbar holds nothing else.
  static bool wield_plain_item(TestPlayer& player);

  /// Places both and switches them on.
  void set_up(TestPlayer& player);
  bool is_computer(NodePos pos);
  /// A disk goes into the laptop, in place of the one there, or comes out of it; a page goes from the laptop to the
  /// printer; paper or dye goes into the printer, or a page out of it; or either computer goes into a player's hands
  /// with all that it holds, or back to its place unless a blast has been.
  Move act(TestPlayer& player, bool has_blasted);

 private:
  /// True when the computer is on and the player wields a plain item.
  bool switch_on(TestPlayer& player, NodePos pos, std::string_view on);
  Move print(TestPlayer& player);
  Move feed_printer(TestPlayer& player);
  Move take_page(TestPlayer& player);
  Move place(TestPlayer& player, NodePos pos, std::string_view item);
  Move dig(TestPlayer& player);

  TestWorld& world_;
  SeededRandom& random_;
};

}  // namespace terravox
