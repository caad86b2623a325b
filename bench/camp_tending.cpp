#include "bench/camp_tending.hpp"

#include "bench/camp_residents.hpp"
#include "builtin/game/entities/dropped_item.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/mobs/mobs/mob.hpp"
#include "platform/map/actions/node_timer.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"

namespace terravox {
namespace {

/// A player this far from where its ring begins, knocked away by the monsters or fallen, is put back.
constexpr double player_leash = 6;
/// A player who ends a ring farther than this from where it began is put back there: a ring over uneven ground, which
/// slows the player on one side, does not close, and would drift out of its block lap by lap.
constexpr double ring_tolerance = 1;
constexpr std::string_view litter[] = {"default:cobble 3", "default:stick", "default:apple 2", "default:pick_stone"};
constexpr char furnace[] = "default:furnace";
constexpr char burning_furnace[] = "default:furnace_active";
constexpr char cooking_oven[] = "casaline:oven_active";

}  // namespace

void CampTending::walk(const Camp& camp, double yaw, bool begins_ring) {
  const double away = vector::distance(camp.client->player().obj_position(), camp.ring);
  if (away > player_leash || (begins_ring && away > ring_tolerance)) camp.client->go_to(camp.ring);
  camp.client->face(yaw, 0);
}

void CampTending::tend(const Camp& camp) {
  restock_creatures_and_litter(camp);
  for (const NodePos pos : camp.furnaces) {
    if (is_burning_furnace(pos)) {
      fill_furnace(pos);
    } else {
      light_furnace(pos);
    }
  }
  for (const NodePos pos : camp.ovens) fill_oven(pos);
  if (!is_flame_burning(game_, camp)) kindle_flame(game_, camp);
}

void CampTending::light_furnace(NodePos pos) {
  if (!game_.map.read_node(pos).is(furnace)) game_.map.write_node(pos, furnace);
  fill_furnace(pos);
  game_.map.node_timer_at(pos).timer_arm(1);
}

bool CampTending::is_burning_furnace(NodePos pos) const {
  return game_.map.read_node(pos).is(burning_furnace);
}

bool CampTending::is_cooking_oven(NodePos pos) const {
  return game_.map.read_node(pos).is(cooking_oven);
}

void CampTending::restock_creatures_and_litter(const Camp& camp) {
  NameMap<std::vector<ObjectHandle>> creatures;
  std::vector<ObjectHandle> items;
  for (const ObjectHandle object : game_.objects.nearby_objects(camp.center.center(), camp_spacing / 2)) {
    if (object.entity_as<DroppedItem>()) items.push_back(object);
    if (object.entity_as<Mob>()) creatures[object.obj_entity_table()->registered_name()].push_back(object);
  }
  for (const Resident& resident : residents_of(camp.index)) {
    std::vector<ObjectHandle>& present = creatures[std::string(resident.name)];
    if (!present.empty()) {
      present.pop_back();
      continue;
    }
    const Vec3 home = resident.home == Home::land ? somewhere_in(game_, camp, random_).above().center()
                                                  : somewhere_in_pool(camp, random_);
    game_.objects.spawn_entity(home, resident.name);
  }
  // What the creatures bred, laid or dropped goes, so that the load stays what it is.
  for (const auto& [name, surplus] : creatures) {
    for (const ObjectHandle object : surplus) object.obj_despawn();
  }
  for (std::size_t count = items.size(); count > items_per_camp; --count) items[count - 1].obj_despawn();
  for (std::size_t count = items.size(); count < items_per_camp; ++count) {
    const Vec3 position = somewhere_in(game_, camp, random_).center();
    game_.objects.drop_item_at(position, game_.items.make_item_pile(random_.pick(litter)));
  }
}

void CampTending::fill_furnace(NodePos pos) {
  const InventoryHandle inventory = game_.map.node_metadata_at(pos).meta_node_inventory();
  inventory.inv_insert("src", game_.items.make_item_pile("default:cobble 64"));
  inventory.inv_insert("fuel", game_.items.make_item_pile("default:coal_lump 64"));
  inventory.inv_replace_list("dst");
}

void CampTending::fill_oven(NodePos pos) {
  const InventoryHandle inventory = game_.map.node_metadata_at(pos).meta_node_inventory();
  inventory.inv_insert("src", game_.items.make_item_pile("farming:flour 64"));
  inventory.inv_insert("fuel", game_.items.make_item_pile("default:coal_lump 64"));
  inventory.inv_replace_list("dst");
}

}  // namespace terravox
