#include <gmock/gmock.h>

#include "mods/load_order.hpp"
#include "platform/objects/objects.hpp"
#include "support/random.hpp"
#include "tests/proof/run_length.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

struct Container {
  NodePos pos;
  std::string_view name;
};

constexpr Container containers[] = {
    {{-2, 0, 2}, "default:chest"},  {{-1, 0, 2}, "default:chest"},    {{2, 0, -2}, "default:chest"},
    {{1, 0, 2}, "default:furnace"}, {{2, 0, 2}, "default:bookshelf"},
};

/// Nothing here is both fuel and something to cook, so the furnace changes nothing.
constexpr std::string_view stock[] = {
    "default:dirt 64",        "default:dirt 33",       "default:diamond 50",   "default:book 9",
    "default:pick_steel 1 9", "gearward:helmet_steel", "gearward:helmet_gold", "gearward:boots_steel",
};

class ConservationTest : public testing::Test {
 protected:
  ConservationTest() {
    for (TestPlayer* player : players) {
      player->join();
      player->inventory().inv_replace_list("main");
      for (const std::string_view item : stock) player->give(item);
    }
    for (const Container& container : containers) players[0]->place(container.name, container.pos);
    world.run_for(2s);
  }

  std::vector<InventoryLocation> inventories_of(TestPlayer& player) {
    return {player.handle().id(), player.name() + "_armor", player.name() + "_split"};
  }

  Inventory contents_of(const InventoryLocation& location) {
    return InventoryHandle(world.game().platform, location).inv_export();
  }

  SlotAddress any_slot(TestPlayer& player, bool wants_filled) {
    std::vector<InventoryLocation> places = inventories_of(player);
    for (const Container& container : containers) places.emplace_back(container.pos);

    while (true) {
      const InventoryLocation& place = random.pick(places);
      const Inventory contents = contents_of(place);
      const InventoryList& list = random.pick(contents.lists());
      const int index = random.random_int_between(0, std::min<int>(list.slots.size(), 9) - 1);
      if (!wants_filled || !list.slots[index].pile_is_empty() || random.one_in(50)) return {place, list.name, index};
    }
  }

  void act(TestPlayer& player) {
    const int roll = random.random_int_between(1, 200);
    if (roll == 1) return restart();
    if (roll <= 5) {
      player.leave();
      player.join();
    } else if (roll <= 10) {
      player.client().drop_wielded();
    } else if (roll <= 15) {
      player.client().open_inventory();
      player.client().close_form();
    } else if (roll <= 17) {
      gather_litter(player);
    } else if (roll <= 35) {
      world.step(random.random_int_between(1, 12));
    } else {
      const SlotAddress from = any_slot(player, true);
      const SlotAddress to = any_slot(player, false);
      const std::optional<int> count = random.one_in(2) ? std::nullopt : std::optional(roll % 40 + 1);
      moves_made += player.client().move_items(from, to, count) ? 1 : 0;
    }
  }

  /// Otherwise a long run ends with everything on the ground, out of reach.
  void gather_litter(TestPlayer& player) {
    const Vec3 feet = player.handle().obj_position();
    for (const ObjectHandle object : world.game().objects.nearby_objects(feet, 20)) {
      if (!object.obj_is_player()) object.obj_place_at(feet.raised(1));
    }
  }

  void restart() {
    world.restart();
    for (TestPlayer* player : players) player->join();
  }

  NameMap<int> totals() {
    NameMap<int> counted;
    const auto count = [&](const InventoryLocation& location) {
      const Inventory contents = contents_of(location);
      for (const InventoryList& list : contents.lists()) {
        if (list.name == "craftpreview" || list.name == "hand") continue;
        for (const ItemPile& pile : list.slots) counted[pile.pile_item_name()] += pile.pile_count();
      }
    };
    for (TestPlayer* player : players) std::ranges::for_each(inventories_of(*player), count);
    for (const Container& container : containers) count(container.pos);
    for (const std::string& item : world.dropped_items()) {
      counted[world.pile(item).pile_item_name()] += world.pile(item).pile_count();
    }
    return counted;
  }

  TestWorld world{
      {.mods = load_all_mods, .settings = {{"item_entity_ttl", "0"}}, .multiplayer = true, .on_disk = true}};
  std::array<TestPlayer*, 2> players{&world.player("ann"), &world.player("bob")};
  SeededRandom random{static_cast<std::uint64_t>(number_from_environment("TERRAVOX_FIRST_SEED", 1))};
  int moves_made = 0;
};

TEST_F(ConservationTest, NoSequenceOfMovesDropsAndRestartsMakesOrLosesAnItem) {
  const NameMap<int> at_start = totals();
  const int action_count = number_from_environment("TERRAVOX_LINES", 2000);
  for (int action = 0; action < action_count; ++action) {
    TestPlayer& player = *random.pick(players);
    // A step aside keeps some dropped items out of the magnet's reach for a while.
    player.go({0, 0, action / 100 % 2});
    act(player);
    ASSERT_EQ(totals(), at_start) << "after action " << action;
  }
  EXPECT_GT(moves_made, action_count / 10);
}

}  // namespace
}  // namespace terravox
