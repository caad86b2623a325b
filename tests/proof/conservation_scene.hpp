#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "mods/mobs/mobs/mob.hpp"
#include "support/random.hpp"
#include "tests/proof/item_ledger.hpp"
#include "tests/proof/scene_computers.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {

/// Two players among every kind of thing that keeps or carries items: node containers of each kind, a framed item, an
/// aquarium, a horse that Ann owns, a trader, a cart on rails, a laptop that takes disks and prints on a printer, a
/// piston that moves some of them, and one blast. Their moves go through the same calls as a client's, and now and then
/// the world restarts or crashes between them.
class ConservationScene {
 public:
  explicit ConservationScene(std::uint64_t seed);

  /// What the game holds now, with what the trader was paid and what blasts destroyed taken back, and what the trader
  /// sold and blasts made taken away.
  ItemCounts totals();
  /// One random move of either player. Every hundred moves, both players step aside, which keeps some dropped items
  /// out of the magnet's reach for a while.
  void act(int action);
  /// How many moves took something somewhere.
  int moves_made() const { return moves_made_; }

 private:
  void act(TestPlayer& player);
  std::vector<InventoryLocation> own_places(TestPlayer& player);
  std::vector<InventoryLocation> holder_places(TestPlayer& player);
  std::optional<SlotAddress> any_slot(const std::vector<InventoryLocation>& places, bool wants_filled);
  void move_items(TestPlayer& player, int roll);
  void use_frame(TestPlayer& player);
  void use_aquarium(TestPlayer& player);
  void use_horse_menu(TestPlayer& player);
  void trade(TestPlayer& player);
  void use_cart(TestPlayer& player);
  void use_holder_form(TestPlayer& player);
  void use_computers(TestPlayer& player);
  void switch_piston();
  void blast(TestPlayer& player);
  /// Otherwise a long run ends with everything on the ground or wandered off, out of reach.
  void gather(TestPlayer& player);
  void restart();
  void crash();
  void keep_ledgers();
  void load_mods(ModLoader& mods);
  Mob* find_mob(std::string_view name);

  /// Until then the world checkpoints a scene that is not yet there. It comes before the world, which checkpoints as
  /// it opens.
  bool is_set_ = false;
  TestWorld world_;
  SeededRandom random_;
  SceneComputers computers_{world_, random_};
  std::array<TestPlayer*, 2> players_;
  int moves_made_ = 0;
  bool has_blasted_ = false;
  /// What the trades took from the players and gave them, and what blasts destroyed or made, which the walk itself
  /// does not conserve.
  ItemCounts traded_;
  ItemCounts destroyed_;

  /// What the ledgers held at the last checkpoint, which a crash takes the world back to.
  struct Ledgers {
    ItemCounts traded;
    ItemCounts destroyed;
    bool has_blasted = false;
  };
  Ledgers committed_;
};

}  // namespace terravox
