/*
 * Answers the console's questions about the game and prints the answers on the stage's screen.
 * Each handler takes its words from Arguments and calls expect_end before it prints, so nothing is
 * shown for a line that is turned down there. A question that has no answer ends in a thrown
 * Refusal, a wrong KIND in a UsageError, and both are caught by the code that runs the line. The
 * seat's stored sounds and particles are used up by being shown, so asking for the status twice
 * gives different answers.
 */
#include <numbers>

#include "builtin/game/commands/chat_commands.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "console/verbs/arguments.hpp"
#include "console/verbs/form_view.hpp"
#include "console/verbs/surroundings.hpp"
#include "console/verbs/verbs.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/entity.hpp"
#include "platform/objects/objects.hpp"
#include "support/geometry/position_text.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

constexpr double default_object_radius = 16;
constexpr int shown_decimals = 2;

// Rounds to the nearest degree, so pi / 2 gives 90 and -0.7854 gives -45.
long whole_degrees(double radians) {
  return std::lround(radians * 180 / std::numbers::pi);
}

// Prints one line for each filled slot, and nothing at all for an inventory without any.
void print_inventory(Screen& screen, const InventoryHandle& handle) {
  const Inventory inventory = handle.inv_export();
  for (const InventoryList& list : inventory.lists()) {
    for (std::size_t index = 0; index < list.slots.size(); ++index) {
      const ItemPile& pile = list.slots[index];
      // Slots are stored from 0 but named from 1, as SLOT arguments are: index 0 of "main" prints
      // as main:1.
      if (!pile.pile_is_empty()) screen.print("{}:{} {}", list.name, index + 1, pile.pile_to_text());
    }
  }
}

void print_hud_element(Screen& screen, const HudElement& element) {
  // Only an icon bar has a number worth showing. It goes by its label, or by its text when the
  // label is empty; other kinds print their text alone.
  if (element.hud_kind != HudKind::icon_bar) return screen.print("hud {}", element.hud_text);
  screen.print("hud {} {}", element.label.empty() ? element.hud_text : element.label, element.hud_number);
}

void look(Stage& stage, Arguments& arguments) {
  arguments.expect_end();
  print_surroundings(stage);
}

void status(Stage& stage, Arguments& arguments) {
  arguments.expect_end();
  Screen& screen = stage.screen();
  Seat& seat = stage.seat();
  const PlayerHandle player = stage.player();
  const ItemPile wielded = player.player_wielded_pile();

  screen.print("position {}", format_position(player.obj_position(), shown_decimals));
  screen.print("facing {} {}", whole_degrees(player.player_look_yaw()), whole_degrees(player.player_look_pitch()));
  screen.print("health {}", player.obj_health());
  screen.print("breath {}", player.player_air());
  // The wielded slot is counted from 0 by the player and from 1 on the screen, so slot 0 reads
  // main:1.
  screen.print("wielding main:{} {}", player.player_wield_slot() + 1,
               wielded.pile_is_empty() ? "nothing" : wielded.pile_to_text());
  for (const auto& [id, element] : seat.client->hud_elements()) print_hud_element(screen, element);
  // The exchange leaves an empty list in the seat, so the next status tells only of sounds that
  // came after this one. The particles below are taken the same way.
  for (const std::string& sound : std::exchange(seat.sounds, {})) screen.print("heard {}", sound);
  for (const std::string& texture : std::exchange(seat.particles, {})) screen.print("saw particles {}", texture);
}

void form(Stage& stage, Arguments& arguments) {
  arguments.expect_end();
  if (!stage.client().open_form()) throw Refusal{"no form is open"};
  print_form(stage, stage.client());
}

void inventory(Stage& stage, Arguments& arguments) {
  // Without an argument the location is the acting player's own id.
  const InventoryLocation location = arguments.has_more() ? arguments.inventory() : stage.player().id();
  arguments.expect_end();

  const InventoryHandle handle(stage.game().platform, location);
  // A handle converts to false when it leads to no inventory, so this test has to come before the
  // export in print_inventory.
  if (!handle) throw Refusal{"no such inventory"};
  print_inventory(stage.screen(), handle);
}

void node(Stage& stage, Arguments& arguments) {
  const NodePos pos = arguments.node_pos();
  arguments.expect_end();

  const Map& map = stage.game().map;
  const Node found = map.read_node(pos);
  // A position without a known light level prints light=0, just as a dark one does.
  stage.screen().print("{} param2={} light={}", found.name(), found.param2, map.node_light_level(pos).value_or(0));

  const NodeMetadata metadata = map.node_metadata_at(pos);
  for (const Metadata::Field& field : metadata.visible_fields()) {
    // The field under node_form is shown by a marker in place of its markup, which would swamp the
    // other fields.
    stage.screen().print("{}={}", field.key, field.key == node_form ? "(a form)" : field.text);
  }
  print_inventory(stage.screen(), metadata.meta_node_inventory());
}

// Gives an entity's name, place, motion and contents, or a player's place and login name. An
// object without an entity table is taken for a player.
std::string describe_object(ObjectHandle object) {
  const std::string position = format_position(object.obj_position(), shown_decimals);
  if (const Entity* entity = object.obj_entity_table()) {
    // A vehicle's speed is what its rider plays with.
    const Vec3 velocity = object.obj_velocity();
    // The motion carries its own trailing space, so an entity at rest leaves no gap between its
    // position and its contents.
    const std::string motion =
        velocity == Vec3{} ? "" : fmt::format("moving {} ", format_position(velocity, shown_decimals));
    return fmt::format("{} {} {}{}", entity->registered_name(), position, motion, entity->describe_contents());
  }
  return fmt::format("player {} {}", position, object.as_player().player_login_name());
}

void objects(Stage& stage, Arguments& arguments) {
  // The radius may run from 0 to four times world_limit; with no argument it is 16.
  const double radius = arguments.has_more() ? arguments.number(0, 4 * world_limit) : default_object_radius;
  arguments.expect_end();
  for (const ObjectHandle& object : stage.game().objects.nearby_objects(stage.player().obj_position(), radius)) {
    // An entity whose contents are empty leaves a space at the end of its description, which the
    // trim removes.
    stage.screen().print("#{} {}", object.id().serial, trim_text(describe_object(object)));
  }
}

void list(Stage& stage, Arguments& arguments) {
  const std::string kind = arguments.word();
  arguments.expect_end();

  // An empty name is skipped, as it would only print a blank line.
  const auto print_name = [&](const std::string& name) {
    if (!name.empty()) stage.screen().print(name);
  };
  // Works for any registry that iterates as pairs of name and entry. The item table yields
  // pointers to types, so it has a loop of its own below.
  const auto print_names = [&](const auto& registry) {
    for (const auto& [name, entry] : registry) print_name(name);
  };
  Game& game = stage.game();
  if (kind == "items") {
    for (const ItemType* type : game.items.table().registered_types()) print_name(type->name);
    return;
  }
  if (kind == "entities") return print_names(game.objects.entity_registry());
  if (kind == "aliases") return print_names(game.items.alias_registry());
  if (kind == "commands") return print_names(game.commands.chat_command_registry());
  if (kind == "privileges") return print_names(game.privileges.privilege_registry());
  // A UsageError, unlike a Refusal, makes run_verb add "usage: list KIND" to the message.
  throw UsageError("expected one of items entities aliases commands privileges");
}

void help(Stage& stage, Arguments& arguments) {
  arguments.expect_end();
  print_help(stage);
}

// The order here is the order in which help lists them. The word typed may differ from the
// function's name, as "inv" does from inventory.
constexpr Verb verbs[] = {
    {"look", "", "a map of the surroundings, from above", look},
    {"status", "", "position, health, breath, HUD, and the sounds and particles since the last status", status},
    {"form", "", "the open form", form},
    {"inv", "[POS|@NAME]", "the filled slots of your inventory, a node's or a detached one", inventory},
    {"node", "POS", "a node with its metadata and lists", node},
    {"objects", "[RADIUS]", "the players and entities around you", objects},
    {"list", "KIND", "the registered items, entities, aliases, commands or privileges", list},
    {"help", "", "this list", help},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Verb> looking_verbs() {
  return verbs;
}

}  // namespace terravox
