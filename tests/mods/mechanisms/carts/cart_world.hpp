#pragma once

#include <gmock/gmock.h>

#include "mods/mechanisms/carts/cart.hpp"
#include "mods/mechanisms/carts/carts.hpp"
#include "mods/player/player_api/player_api.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"
#include "tests/mods/mechanisms/device_world.hpp"

namespace terravox {

inline void load_carts(ModLoader& mods) {
  load_circuit_devices(mods);
  auto& bodies = mods.load<PlayerApi>("player_api", nullptr);
  mods.load<Carts>("carts", *mods.find<Voltic>(), bodies);
}

/// Rails on the flat world, lamps and the other circuit devices, with a queue that runs from the start. Ann stands
/// west of the origin.
class CartTest : public testing::Test {
 protected:
  explicit CartTest(bool multiplayer = false)
      : world({.mods = load_carts,
               .settings = {{"node_drop", "false"}, {"voltic.resumetime", "0"}},
               .multiplayer = multiplayer}) {
    ann.go(west);
  }

  static constexpr NodePos west{-2, 0, 0};

  Carts& carts() { return world.mod<Carts>(); }
  const RailTrack& track() { return carts().track; }

  /// Lays a straight line of rails from `from` to `to`, both included.
  void lay(NodePos from, NodePos to, std::string_view rail = "carts:rail") {
    world.fill(NodeArea::between(from, to), rail);
  }

  /// Puts Ann's cart on the rail at `pos`, as if she aimed at it.
  Cart& place_cart(NodePos pos) {
    ann.hold("carts:cart");
    EXPECT_TRUE(ann.client().right_click(AimTarget::at_node(pos, pos.above())));
    const auto carts = world.entities("carts:cart");
    EXPECT_FALSE(carts.empty());
    return *carts.back().entity_as<Cart>();
  }

  /// A punch by something other than a player, which starts the cart along its last way.
  static void nudge(Cart& cart) { cart.handle_entity_punch({}, 0); }

  static Vec3 velocity(const Cart& cart) { return cart.entity_object_handle().obj_velocity(); }
  static Vec3 position(const Cart& cart) { return cart.entity_object_handle().obj_position(); }

  /// Carts wherever they are: placed, held, or lying as items.
  int carts_in_world(TestPlayer& player) {
    return player.count("carts:cart") + static_cast<int>(world.entities("carts:cart").size()) +
           static_cast<int>(std::ranges::count(world.dropped_items(), std::string("carts:cart")));
  }

  TestWorld world;
  Game& game = world.game();
  TestPlayer& ann = world.join("ann");
};

}  // namespace terravox
