/*
 * Tells what an action did by comparing two glances, one taken before it and one after.
 * `watched_cells` or `form_cells` picks the cells to look at, and `glance` copies their nodes
 * along with the state of the player, the aimed object and the world's entities. `describe_change`
 * then passes both glances through the describers, which append phrases to one shared list. The
 * order of those calls is the order of the phrases in the line.
 */
#include "console/verbs/aftermath.hpp"

#include "console/verbs/form_view.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/entity.hpp"
#include "platform/objects/objects.hpp"
#include "platform/players/online_player.hpp"
#include "support/geometry/node_pos.hpp"
#include "support/geometry/position_text.hpp"

namespace terravox {
namespace {

constexpr int shown_decimals = 1;

std::string pile_or_nothing(const ItemPile& pile) {
  return pile.pile_is_empty() ? "nothing" : pile.pile_to_text();
}

/// The keys whose texts differ, in the order of the keys.
std::string changed_keys(const Metadata& before, const Metadata& after) {
  std::string keys;
  const auto add = [&](const std::string& key) { keys.append(keys.empty() ? "" : ", ").append(key); };
  for (const Metadata::Field& field : after) {
    if (before.meta_read_text(field.key) != field.text) add(field.key);
  }
  // Keys that are gone cannot turn up in the first loop, so they follow here: going from a=1, b=2
  // to b=3, c=4 gives "b, c, a".
  for (const Metadata::Field& field : before) {
    if (!after.meta_has(field.key)) add(field.key);
  }
  return keys;
}

/// A node that becomes another goes with new fields, which go without saying.
void describe_node_change(const Glance::AimedNode& before, const Glance::AimedNode& after,
                          std::vector<std::string>& changes) {
  const std::string pos = format_position(before.pos);
  // Each branch returns, so a change of name hides any change of param2 or fields. Air on either
  // side makes it a placing or a removal instead of a replacement.
  if (before.name != after.name) {
    if (before.name == "air") return changes.push_back(fmt::format("placed {} at {}", after.name, pos));
    if (after.name == "air") return changes.push_back(fmt::format("{} at {} is gone", before.name, pos));
    return changes.push_back(fmt::format("{} at {} became {}", before.name, pos, after.name));
  }
  // The name is the same from here on, and a node may have both of the following changes told.
  if (before.param2 != after.param2) {
    changes.push_back(fmt::format("{} at {} changed param2 to {}", after.name, pos, after.param2));
  }
  if (before.fields != after.fields) {
    changes.push_back(
        fmt::format("{} at {} changed its fields: {}", after.name, pos, changed_keys(before.fields, after.fields)));
  }
}

std::optional<std::string> describe_form_change(const std::optional<OpenForm>& before,
                                                const std::optional<OpenForm>& after) {
  if (!after) return before ? std::optional<std::string>("closed the form") : std::nullopt;
  // Without a form before, this is already true, and the short circuit below keeps `before` from
  // being read. The same form with new markup is told as opened too, but text typed into it is not
  // looked at.
  const bool is_another = !before || before->name != after->name || before->node != after->node;
  if (is_another || before->markup != after->markup) return "opened the form " + form_title(*after);
  return std::nullopt;
}

/// Objects that an action made, such as a mob out of an egg that stays in the hand.
void describe_new_entities(const Glance& before, const Glance& after, std::vector<std::string>& changes) {
  const auto serial = [](ObjectHandle object) { return object.id().serial; };
  // The entities stand in the order of their creation, so the last one has the highest serial. If
  // the earlier glance ends with #12 and the later one holds #9, #12 and #13, only #13 is told.
  const std::uint32_t newest_before = before.entities.empty() ? 0 : serial(before.entities.back());
  for (const ObjectHandle object : after.entities) {
    const Entity* entity = object.obj_entity_table();
    if (serial(object) <= newest_before || !entity) continue;
    changes.push_back(fmt::format("#{} {} appeared at {}", serial(object), entity->registered_name(),
                                  format_position(object.obj_position(), shown_decimals)));
  }
}

/// Names the object the player rides on by its number and what it is, as the other lines name objects.
std::string object_seated_on(ObjectHandle player) {
  const ObjectHandle parent = player.obj_attachment_parent();
  if (!parent) return {};
  const Entity* entity = parent.obj_entity_table();
  // A parent that is no entity is taken to be a player, and goes by the login name.
  const std::string name = entity ? entity->registered_name() : parent.as_player().player_login_name();
  return fmt::format("#{} {}", parent.id().serial, name);
}

void describe_seat_change(const Glance& before, const Glance& after, std::vector<std::string>& changes) {
  // The texts hold the serial, so changing between two mounts of one kind still counts, and tells
  // both the leaving and the new seat.
  if (before.seated_on == after.seated_on) return;
  if (!before.seated_on.empty()) changes.push_back("left " + before.seated_on);
  if (!after.seated_on.empty()) changes.push_back("seated on " + after.seated_on);
}

/// A move that comes with taking a seat on an object or leaving it goes without saying.
void describe_move(const Glance& before, const Glance& after, std::vector<std::string>& changes) {
  // Positions are compared in full but printed to one decimal, so a very small move is told as
  // well.
  if (before.seated_on == after.seated_on && before.position != after.position) {
    changes.push_back("moved to " + format_position(after.position, shown_decimals));
  }
  if (before.is_held_still != after.is_held_still)
    changes.push_back(after.is_held_still ? "held still" : "free to move");
}

/// A push that waits for the entity's next step is told as well, or else a cart that is about to roll would seem
/// untouched.
void describe_aimed_motion(const std::string& named, const Glance& before, const Glance& after,
                           std::vector<std::string>& changes) {
  if (before.aimed_velocity != after.aimed_velocity) {
    changes.push_back(
        after.aimed_velocity == Vec3{}
            ? named + " stopped"
            : fmt::format("{} now moving {}", named, format_position(after.aimed_velocity, shown_decimals)));
  }
  // A push that has dropped to zero is not told, while one that replaces another is.
  if (before.aimed_push != after.aimed_push && after.aimed_push != Vec3{}) {
    changes.push_back(fmt::format("{} pushed by {}", named, format_position(after.aimed_push, shown_decimals)));
  }
}

/// The aimed entity's own account of itself changes only by what the action did, since no time passes in between.
void describe_aimed_change(const Glance& before, const Glance& after, std::vector<std::string>& changes) {
  const Entity* entity = after.aimed.obj_entity_table();
  // `aimed_name` is filled only when the earlier glance found an entity, so a missing entity now
  // means that it went away. Its serial comes from the earlier glance, too.
  if (!entity && !before.aimed_name.empty()) {
    changes.push_back(fmt::format("#{} {} is gone", before.aimed.id().serial, before.aimed_name));
    return;
  }
  // This leaves out a target that is no entity, such as a player or a node, and two glances that
  // aimed at different objects.
  if (!entity || before.aimed != after.aimed) return;
  const std::string named = fmt::format("#{} {}", after.aimed.id().serial, entity->registered_name());
  if (before.aimed_shows != after.aimed_shows)
    changes.push_back(fmt::format("{} changed: {}", named, after.aimed_shows));
  describe_aimed_motion(named, before, after, changes);
}

}  // namespace

std::vector<NodePos> watched_cells(const AimTarget& aim) {
  // The pointed node comes first, and so do its changes in the line.
  if (aim.is_node()) return {aim.aim_node_pos, aim.aim_place_pos};
  if (aim.aim_object) return {nearest_node(aim.aim_object.obj_position())};
  return {};
}

std::vector<NodePos> form_cells(const Seat& seat) {
  const std::optional<OpenForm>& form = seat.client->open_form();
  if (form && form->origin == FormOrigin::node) return {form->node};
  // The remembered cells count only while a form is open; without one there is nothing to submit
  // and no cell to watch.
  return form ? seat.last_aimed_cells : std::vector<NodePos>{};
}

Glance glance(Stage& stage, const AimTarget& aim, const std::vector<NodePos>& cells) {
  const PlayerHandle player = stage.player();
  Glance seen{
      .wielded = pile_or_nothing(player.player_wielded_pile()),
      .health = player.obj_health(),
      .form = stage.client().open_form(),
      .seated_on = object_seated_on(player),
      .position = player.obj_position(),
      .is_held_still = player.player_movement_factors().speed == 0,
      .aimed = aim.aim_object,
  };
  // Without an entity under the aim these fields stay empty or zero, and `describe_aimed_change`
  // then has nothing to tell.
  if (const Entity* entity = aim.aim_object.obj_entity_table()) {
    seen.aimed_shows = entity->describe_contents();
    seen.aimed_name = entity->registered_name();
    seen.aimed_velocity = aim.aim_object.obj_velocity();
    seen.aimed_push = entity->pending_push();
  }
  // The nodes keep the order of `cells`, since `describe_change` pairs them by index.
  for (const NodePos pos : cells) {
    const Node node = stage.game().map.read_node(pos);
    seen.nodes.push_back({pos, node.name(), node.param2, stage.game().map.node_metadata_at(pos).visible_fields()});
  }
  for (const Entity* entity : stage.game().objects.live_entity_tables()) {
    seen.entities.push_back(entity->entity_object_handle());
  }
  // Piles of one item are added up, so 99 in one slot and 5 in another count as 104, and moving a
  // pile within the list changes nothing.
  for (const ItemPile& pile : player.player_inventory_handle().inv_list(player_main_list)) {
    if (!pile.pile_is_empty()) seen.carried[pile.pile_item_name()] += pile.pile_count();
  }
  return seen;
}

std::string describe_change(const Glance& before, const Glance& after) {
  std::vector<std::string> changes;
  // Cells beyond the shorter of the two lists are not compared.
  for (std::size_t index = 0; index < before.nodes.size() && index < after.nodes.size(); ++index) {
    describe_node_change(before.nodes[index], after.nodes[index], changes);
  }
  describe_new_entities(before, after, changes);
  describe_seat_change(before, after, changes);
  describe_move(before, after, changes);
  describe_aimed_change(before, after, changes);
  if (std::optional<std::string> form = describe_form_change(before.form, after.form)) changes.push_back(*form);
  if (after.wielded != before.wielded) changes.push_back("now wielding " + after.wielded);
  for (const auto& [name, count] : after.carried) {
    const auto held = before.carried.find(name);
    // An item not carried before counts from 0, so 3 before and 5 after is a gain of 2. Losses are
    // passed over here, though a change of the wielded pile is told above.
    const int gained = count - (held == before.carried.end() ? 0 : held->second);
    if (gained > 0) changes.push_back(fmt::format("got {} {}", name, gained));
  }
  if (after.health != before.health) changes.push_back(fmt::format("health {}", after.health));
  if (changes.empty()) return std::string(nothing_happened);

  std::string line = changes.front();
  for (std::size_t index = 1; index < changes.size(); ++index) line.append("; ").append(changes[index]);
  return line;
}

}  // namespace terravox
