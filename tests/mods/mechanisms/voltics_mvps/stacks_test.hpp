#pragma once

#include <gmock/gmock.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "mods/building/beds/beds.hpp"
#include "mods/building/doors/doors.hpp"
#include "mods/building/furniture/upholstered.hpp"
#include "mods/building/itemframes/itemframes.hpp"
#include "mods/building/screwdriver/screwdriver.hpp"
#include "mods/building/signs/signs.hpp"
#include "mods/mechanisms/bluestone_button/bluestone_button.hpp"
#include "mods/mechanisms/bluestone_materials/bluestone_materials.hpp"
#include "mods/mechanisms/voltic/voltic.hpp"
#include "mods/mechanisms/voltics_mvps/movable_stacks.hpp"
#include "mods/mechanisms/voltics_pistons/voltics_pistons.hpp"
#include "mods/mechanisms/voltics_wires/voltics_wires.hpp"
#include "mods/player/creative/creative.hpp"
#include "mods/player/player_api/player_api.hpp"
#include "mods/world/default/default_mod.hpp"
#include "mods/world/dye/dye.hpp"
#include "platform/map/map.hpp"
#include "tests/mods/mechanisms/voltic/circuit_parts.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {

/// What pistons move in play: furniture, doors, signs, frames, beds, chests, wires, buttons and the circuit's test
/// parts.
inline void load_movable_world(ModLoader& mods) {
  auto& stoppers = mods.provide<MoveStoppers>();
  auto& base = mods.load<DefaultMod>("default");
  auto& dye = mods.load<Dye>("dye");
  auto& bodies = mods.load<PlayerApi>("player_api", nullptr);
  mods.load<Creative>("creative");
  mods.load("screwdriver", define_screwdriver);
  mods.load<Doors>("doors");
  mods.load<Signs>("signs");
  mods.load("itemframes", [&stoppers](Game& game) { define_itemframes(game, &stoppers); });
  mods.load<Beds>("beds", base, bodies);
  mods.load<UpholsteredFurniture>("3d_furniture", dye, bodies);
  mods.load<CircuitParts>("parts");
  auto& circuit = mods.load<Voltic>("voltics");
  mods.load("voltics_wires", [&circuit](Game& game) { define_wires(game, circuit); });
  mods.load("bluestone_button", [&circuit](Game& game) { define_buttons(game, circuit); });
  mods.load("bluestone_materials", [&circuit](Game& game) { define_bluestone_materials(game, circuit); });
  auto& stacks = mods.load<MovableStacks>("voltics_mvps", circuit, stoppers);
  mods.load<Pistons>("voltics_pistons", circuit, stacks);
}

/// Ann on a flat world of movable things, with a circuit queue that runs from the start and digs that drop into the
/// inventory.
class MovableWorldTest : public testing::Test {
 protected:
  MovableWorldTest()
      : world({.mods = load_movable_world, .settings = {{"node_drop", "false"}, {"voltic.resumetime", "0"}}}) {}

  MovableStacks& stacks() { return world.mod<MovableStacks>(); }
  Voltic& circuit() { return world.mod<Voltic>(); }

  /// Puts a bookshelf holding that many books.
  void put_bookshelf(NodePos pos, int books) {
    world.put(pos, "default:bookshelf");
    const InventoryHandle shelf = world.map().node_metadata_at(pos).meta_node_inventory();
    shelf.inv_set_slot("books", 0, world.pile("default:book " + std::to_string(books)));
  }
  int books_at(NodePos pos) {
    return world.map().node_metadata_at(pos).meta_node_inventory().inv_slot("books", 0).pile_count();
  }

  /// Protects every cell with x of at least `from_x` against everybody but Bob.
  void protect_for_bob(int from_x) {
    game.operations.position_protected = [from_x](NodePos pos, std::string_view name) {
      return pos.x >= from_x && name != "bob";
    };
  }

  TestWorld world;
  Game& game = world.game();
  TestPlayer& ann = world.join("ann");
};

}  // namespace terravox
