#include "builtin/game.hpp"
#include "platform/map/actions/node_actions.hpp"
#include "platform/map/map.hpp"
#include "support/records/saved_fields.hpp"
#include "tests/mods/creatures/creature_test.hpp"

namespace terravox {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr char man_name[] = "mobs_npc:npc_man";
constexpr char woman_name[] = "mobs_npc:npc_woman";
constexpr char trader_name[] = "mobs_npc:trader";

class VillagePeopleTest : public CreatureTest {
 protected:
  /// Runs the marker's periodic action once, as its chosen run would.
  void run_marker(NodePos marker) {
    const Node node = world().map().read_node(marker);
    for (const PeriodicNodeAction& action : game().platform.node_actions.periodic_node_action_list()) {
      if (action.match_nodes.front() == node.type->name) action.periodic_action_fn(game(), {marker, node});
    }
  }

  /// A stone floor at y = 4 with the marker in it, far from Ann, and a wall of stone all over the layer above.
  NodePos walled_marker(std::string_view marker) {
    const NodePos pos{20, 4, 20};
    world().fill({pos - NodePos{9, 0, 9}, pos + NodePos{9, 1, 9}}, "default:stone");
    world().put(pos, marker);
    return pos;
  }
};

TEST_F(VillagePeopleTest, NoPlayerHurtsAVillagePersonButAnotherMobDoes) {
  start();
  Mob& man = add(man_name, {3, 0, 0});
  const int health = man.health;
  const DigCapabilities sword{.cap_damage_groups = {{"fleshy", 5}}};
  man.object().obj_strike({.puncher = ann().handle(), .capabilities = &sword});
  ann().punch(man.object());
  EXPECT_EQ(man.health, health);
  EXPECT_EQ(man.state, MobState::stand);

  const Mob& woman = add(woman_name, {5, 0, 0});
  man.object().obj_strike({.puncher = woman.object(), .capabilities = &sword});
  EXPECT_LT(man.health, health);
}

TEST_F(VillagePeopleTest, OnlyPeopleOfAnEarlierBodyAreMadeAfresh) {
  start();
  const auto stored_with_bottom = [](double bottom) {
    RecordWriter record;
    record.write_field("base_colbox", Box{{-0.35, bottom, -0.35}, {0.35, 0.8, 0.35}});
    record.write_field("base_texture", TextureSet{"mobs_npc_man.png"});
    record.write_field("health", 3);
    return std::move(record).finish();
  };
  for (const char* name : {man_name, trader_name}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(game().objects.spawn_entity({3, 1, 3}, name, stored_with_bottom(-0.5)));
    const Mob& fresh = the_only(name);
    EXPECT_EQ(fresh.look.collisionbox.min.y, -1.0);
    EXPECT_GE(fresh.health, 15);
    fresh.object().obj_despawn();

    EXPECT_TRUE(game().objects.spawn_entity({3, 1, 3}, name, stored_with_bottom(-1.0)));
    EXPECT_EQ(the_only(name).health, 3);
    the_only(name).object().obj_despawn();
  }
}

TEST_F(VillagePeopleTest, APeopleMarkerNeedsTwoFreePlacesAboveAndNobodyNear) {
  start();
  const NodePos marker = walled_marker("villages:junglewood");
  world().put(marker + NodePos{1, 1, 1}, "air");
  run_marker(marker);
  EXPECT_EQ(world().name_at(marker), "villages:junglewood");
  EXPECT_THAT(world().entities(man_name), IsEmpty());

  world().put(marker + NodePos{-1, 1, 0}, "air");
  Mob& neighbour = add(woman_name, marker + NodePos{0, 1, 15});
  neighbour.object().obj_place_at(neighbour.position() + Vec3{0, 0, 0.9});
  run_marker(marker);
  EXPECT_EQ(world().name_at(marker), "villages:junglewood");

  neighbour.object().obj_place_at(neighbour.position() + Vec3{0, 0, 0.2});
  run_marker(marker);
  EXPECT_EQ(world().name_at(marker), "default:junglewood");
  EXPECT_THAT(world().entities(man_name), SizeIs(1));
  EXPECT_THAT(world().entities(woman_name), SizeIs(2));
}

TEST_F(VillagePeopleTest, ATraderMarkerNeedsOneFreePlaceAndNoTraderNear) {
  start();
  const NodePos marker = walled_marker("villages:cobble");
  add(trader_name, marker + NodePos{0, 1, 31});
  world().put(marker + NodePos{8, 1, -8}, "air");
  run_marker(marker);
  EXPECT_EQ(world().name_at(marker), "villages:cobble");

  the_only(trader_name).object().obj_despawn();
  run_marker(marker);
  EXPECT_EQ(world().name_at(marker), "default:cobble");
  const Vec3 trader = the_only(trader_name).position();
  EXPECT_EQ(nearest_node(trader).x, marker.x + 8);
  EXPECT_EQ(nearest_node(trader).z, marker.z - 8);
}

TEST_F(VillagePeopleTest, MarkersDigAsThePlainNodeAndAreNotInTheCreativeInventory) {
  start();
  for (const auto& [marker, plain] :
       {std::pair{"villages:junglewood", "default:junglewood"}, std::pair{"villages:cobble", "default:cobble"}}) {
    world().put({1, 0, 0}, marker);
    ann().hold("default:pick_steel");
    ASSERT_TRUE(ann().dig({1, 0, 0}));
    EXPECT_THAT(world().dropped_items(), testing::Contains(plain)) << marker;
    EXPECT_EQ(world().pile(marker).rating("not_in_creative_inventory"), 1);
  }
}

}  // namespace
}  // namespace terravox
