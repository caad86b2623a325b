/*
 * Decides whether a player may do what a request asks, and answers with done or a refusal that
 * gives the reason. Aims are judged by distance from the eyes and by whether the target can be
 * pointed at; inventory lists by owner, distance, detached access or the form that is open. The
 * checks change nothing on the player and read the current map and objects, so an answer holds
 * only for the moment and later steps must ask again.
 */
#include "platform/players/actions/request_checks.hpp"

#include <algorithm>

#include "platform/forms/parsed_form.hpp"
#include "platform/game_hooks.hpp"
#include "platform/items/definitions/node_type_def.hpp"
#include "platform/items/inventories/detached_inventories.hpp"
#include "platform/items/item_table.hpp"
#include "platform/map/map.hpp"
#include "platform/players/actions/tool_choice.hpp"
#include "platform/players/online_player.hpp"
#include "support/overloaded.hpp"

namespace terravox {
namespace {

Outcome out_of_reach() {
  return Outcome::refused("out of reach");
}

// Measures to the nearest point of the box, not its centre. With the eyes at x = 0 and a reach of
// 4, a box from 3.8 to 4.8 straight ahead is reached, although its centre at 4.3 is not.
bool reaches(const OnlinePlayer& player, const Box& box) {
  const Vec3 eyes = player.handle.player_eye_position();
  // std::clamp requires low not to exceed high, so the corners are put in order first.
  const auto [low, high] = box.sorted();
  const Vec3 nearest{std::clamp(eyes.x, low.x, high.x), std::clamp(eyes.y, low.y, high.y),
                     std::clamp(eyes.z, low.z, high.z)};
  return vector::distance(eyes, nearest) <= player_reach(player.platform, player.handle);
}

bool reaches(const OnlinePlayer& player, NodePos pos) {
  return reaches(player, Box::cube(0.5).moved_by(pos.center()));
}

/// Many entities set only one of their two boxes, so either will do.
bool reaches(const OnlinePlayer& player, ObjectHandle object) {
  const ObjectProperties& properties = object.obj_properties();
  return reaches(player, properties.ent_selection_box.moved_by(object.obj_position())) ||
         reaches(player, properties.ent_collision_box.moved_by(object.obj_position()));
}

bool can_point_at(const OnlinePlayer& player, Node node) {
  if (node.is_air() || node.is_ignore()) return false;
  // A node without a definition can be pointed at, which lets leftovers of a removed mod be dug.
  if (!node.definition() || node.definition()->is_pointable) return true;

  // Liquids that are otherwise not pointable become so for an item that asks for it, such as a
  // bucket.
  const ItemTypeDef& wielded = player.platform.item_table.definition_of(player.handle.player_wielded_pile());
  return wielded.can_point_liquids && node.is_liquid();
}

Outcome check_node_aim(const OnlinePlayer& player, const AimTarget& aim) {
  if (!reaches(player, aim.aim_node_pos)) return out_of_reach();
  if (!can_point_at(player, player.platform.map.read_node(aim.aim_node_pos))) {
    return Outcome::refused("nothing to point at there");
  }

  // The place position comes with the aim and is not derived from the node, so it must touch one
  // of its faces. For a node at (0, 0, 0), (0, 1, 0) passes and (0, 2, 0) does not; otherwise a
  // short aim could place something far away.
  const auto is_in_front = [&](NodePos offset) { return aim.aim_node_pos + offset == aim.aim_place_pos; };
  return std::ranges::any_of(face_offsets, is_in_front) ? Outcome::done() : Outcome::refused("no such face");
}

Outcome check_object_aim(const OnlinePlayer& player, ObjectHandle object) {
  // Must come first, since the tests below read the object's properties.
  if (!object) return Outcome::refused("no such object");
  if (object == player.handle || !object.obj_properties().ent_pointable) {
    return Outcome::refused("that cannot be pointed at");
  }
  return reaches(player, object) ? Outcome::done() : out_of_reach();
}

/// Whether a location in the form stands for that node's or detached inventory.
bool names_inventory(const OpenForm& form, const FormLocation& shown, const InventoryLocation& inventory) {
  return std::visit(Overloaded{
                        [&](RelativeLocation relative) {
                          // The only relative location that counts, and only in a form opened from
                          // a node, as form.node has a meaning just there. Absolute locations are
                          // compared directly.
                          return relative == loc_this_node && form.origin == FormOrigin::node &&
                                 inventory == InventoryLocation(form.node);
                        },
                        [&](const auto& absolute) { return inventory == InventoryLocation(absolute); },
                    },
                    shown);
}

/// A local form proves nothing: the client wrote it.
bool open_form_shows(const OnlinePlayer& player, const SlotAddress& slot) {
  const std::optional<OpenForm>& form = player.screen.form;
  if (!form || form->origin == FormOrigin::local) return false;

  // List name and inventory must both match: a form that shows a chest's "main" gives no access to
  // another list of that chest.
  return std::ranges::any_of(parse_form(form->markup).lists, [&](const ParsedForm::List& list) {
    return list.name == slot.list && names_inventory(*form, list.location, slot.inventory);
  });
}

}  // namespace

Outcome check_may_interact(const OnlinePlayer& player) {
  if (player.is_dead()) return Outcome::refused("you are dead");
  if (!player.platform.hooks.has_privilege(player.name, "interact")) return Outcome::refused("no interact privilege");
  return Outcome::done();
}

Outcome check_aim(const OnlinePlayer& player, const AimTarget& aim) {
  if (aim.aim_kind == AimKind::node) return check_node_aim(player, aim);
  if (aim.aim_kind == AimKind::object) return check_object_aim(player, aim.aim_object);
  // A caller that needs a target has to turn this case away itself, as punch_target does.
  return Outcome::done();
}

Outcome check_list_access(const OnlinePlayer& player, const SlotAddress& slot) {
  const DetachedInventories& detached = player.platform.detached_inventories;
  const bool is_at_hand =
      std::visit(Overloaded{
                     [&](ObjectId owner) { return owner == player.handle.id(); },
                     [&](NodePos pos) { return reaches(player, pos); },
                     [&](const std::string& name) { return detached.is_open_to(name, player.name); },
                 },
                 slot.inventory);
  // The open form is an alternative to reach: a node's list shown there stays accessible when the
  // player is too far from the node. It is parsed only when the cheaper test fails.
  if (is_at_hand || open_form_shows(player, slot)) return Outcome::done();
  return std::holds_alternative<NodePos>(slot.inventory) ? out_of_reach() : Outcome::refused("not your inventory");
}

}  // namespace terravox
