/*
 * Carries out the console's acting verbs: a handler parses its words, makes a request, mostly of
 * the acting client, and prints what came of it. The result takes one of two roads: answer prints
 * a refusal or a line built after success, while answer_with_change puts a glance before and after
 * the request and describes the difference. Handlers that do their own measuring, such as drop,
 * move and dig, must read the old state before the request alters it. The scene-setting verbs put
 * and health bypass the client and write to the game directly.
 */
#include <numbers>

#include "builtin/game/items/item_registry.hpp"
#include "console/verbs/aftermath.hpp"
#include "console/verbs/arguments.hpp"
#include "console/verbs/verbs.hpp"
#include "platform/map/blocks/block_loader.hpp"
#include "platform/map/map.hpp"
#include "platform/players/body/player_health.hpp"
#include "support/function_ref.hpp"
#include "support/geometry/position_text.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

// Typed angles are degrees, the client's are radians: 90 becomes about 1.5708.
constexpr double radians_per_degree = std::numbers::pi / 180;
// The most seconds that one wait accepts, nearly 116 days of game time.
constexpr double longest_wait = 1e7;
constexpr int shown_decimals = 1;

// Pairs a word that can be typed with what it stands for, so that word_of can serve faces and keys
// alike.
template <typename Meaning>
struct Word {
  std::string_view name;
  Meaning meaning;
};

// Each meaning is a unit step, which place adds to the node's position to get the cell in front of
// that face.
constexpr Word<NodePos> faces[] = {
    {"+x", {1, 0, 0}}, {"-x", {-1, 0, 0}}, {"+y", {0, 1, 0}}, {"-y", {0, -1, 0}}, {"+z", {0, 0, 1}}, {"-z", {0, 0, -1}},
};

// Pointers to members let hold_keys set the right flag without a branch for each key.
constexpr Word<bool PlayerControls::*> keys[] = {
    {"forward", &PlayerControls::forward},
    {"backward", &PlayerControls::backward},
    {"left", &PlayerControls::left},
    {"right", &PlayerControls::right},
    {"jump", &PlayerControls::jump},
    {"sneak", &PlayerControls::sneak},
    {"special", &PlayerControls::ctl_special},
    {"primary", &PlayerControls::ctl_primary_button},
    {"secondary", &PlayerControls::ctl_secondary_button},
};

// Reads one word and finds it in the table by exact, case-sensitive match. The result refers into
// the table itself, so the table must outlive it.
template <typename Meaning, std::size_t count>
const Word<Meaning>& word_of(const Word<Meaning> (&words)[count], Arguments& arguments) {
  const std::string typed = arguments.word();
  std::string choices;
  for (const Word<Meaning>& word : words) {
    if (word.name == typed) return word;
    // Each choice brings its own leading space, which is why the message below ends without one.
    choices.append(" ").append(word.name);
  }
  throw UsageError("expected one of" + choices);
}

/// Shows the refusal, or else the line that says what came of the action.
void answer(Stage& stage, const Outcome& outcome, FunctionRef<std::string()> result) {
  // The result is not asked for after a refusal, so a callback may rely on the action having been
  // done.
  if (!outcome) return stage.report(outcome);
  stage.screen().print(result());
}

/// Does what `act` does, and says what changed of what it aimed at, of the nodes in `cells`, of what the player holds
/// and of the form.
void answer_with_change(Stage& stage, const AimTarget& aim, FunctionRef<Outcome()> act,
                        const std::vector<NodePos>& cells) {
  // This glance must come before the request; taken later, it would already hold the change and
  // the two would not differ.
  const Glance before = glance(stage, aim, cells);
  const Outcome outcome = act();
  // The cells are remembered even if the request was refused. An empty list leaves the earlier
  // cells in place.
  if (!cells.empty()) stage.seat().last_aimed_cells = cells;
  // The second glance is taken inside the callback, so it happens after the request and only if
  // that succeeded.
  answer(stage, outcome, [&] { return describe_change(before, glance(stage, aim, cells)); });
}

// Watches the cells that belong to the aim, for callers with no list of their own.
void answer_with_change(Stage& stage, const AimTarget& aim, FunctionRef<Outcome()> act) {
  answer_with_change(stage, aim, act, watched_cells(aim));
}

/// A verb without arguments that is one request of the client.
template <Outcome (Client::*request)()>
void simply(Stage& stage, Arguments& arguments) {
  arguments.expect_end();
  // The request is a template argument, so each instance is a plain function that fits Verb::run.
  // The empty aim means that no node or object is watched.
  answer_with_change(stage, {}, [&] { return (stage.client().*request)(); });
}

std::string describe_place(const PlayerHandle& player) {
  return format_position(player.obj_position(), shown_decimals);
}

void respawn(Stage& stage, Arguments& arguments) {
  arguments.expect_end();
  // The place is read after the request has gone through, so it is the spot of the new life and
  // not of the death.
  answer(stage, stage.client().request_respawn(), [&] { return "back at " + describe_place(stage.player()); });
}

void drop(Stage& stage, Arguments& arguments) {
  arguments.expect_end();
  // Read before the request, to be compared with what the hand holds afterwards.
  const ItemPile held = stage.player().player_wielded_pile();
  answer(stage, stage.client().drop_wielded(), [&] {
    const ItemPile left = stage.player().player_wielded_pile();
    // With 12 held and 5 of the same type left, 7 were dropped. An empty hand or another type
    // counts as none left, which makes it 12.
    const int dropped = held.pile_count() - (left.type() == held.type() ? left.pile_count() : 0);
    return dropped > 0 ? fmt::format("dropped {} {}", held.pile_item_name(), dropped) : std::string(nothing_happened);
  });
}

void join(Stage& stage, Arguments& arguments) {
  const std::string name = arguments.word();
  // A missing password is sent as an empty string.
  const std::string password = arguments.has_more() ? arguments.word() : "";
  arguments.expect_end();
  answer(stage, stage.join(name, password), [&] { return "joined as " + name; });
}

void leave(Stage& stage, Arguments& arguments) {
  arguments.expect_end();
  stage.client().leave_server();
  stage.screen().print("left the game");
}

void act_as(Stage& stage, Arguments& arguments) {
  const std::string name = arguments.word();
  arguments.expect_end();
  answer(stage, stage.switch_to(name), [&] { return "acting as " + name; });
}

void say(Stage& stage, Arguments& arguments) {
  // Takes the rest of the line as it stands, spaces included, so there is no expect_end here.
  const std::string_view text = arguments.remainder();
  // The same call serves lines that start with a slash or a dot in run_line.
  stage.report(stage.client().type_chat_line(text));
}

void go(Stage& stage, Arguments& arguments) {
  const Vec3 position = arguments.position();
  arguments.expect_end();
  // Shows where the player stands afterwards, read back from the game rather than repeated from
  // the argument.
  answer(stage, stage.client().go_to(position), [&] { return "at " + describe_place(stage.player()); });
}

void face(Stage& stage, Arguments& arguments) {
  const double yaw = arguments.number(-360, 360);
  const double pitch = arguments.number(-90, 90);
  arguments.expect_end();
  stage.client().face(yaw * radians_per_degree, pitch * radians_per_degree);
  // Echoes the typed degrees; status is what reads the angles back from the player.
  stage.screen().print("facing {} {}", yaw, pitch);
}

void hold_keys(Stage& stage, Arguments& arguments) {
  // Starts from a new set each time, so a key that is not named is let go, and "keys" alone
  // releases all of them.
  PlayerControls held;
  std::string names;
  while (arguments.has_more()) {
    const auto& key = word_of(keys, arguments);
    // Naming a key twice sets the same flag again, though the answer then repeats its name.
    held.*key.meaning = true;
    names.append(" ").append(key.name);
  }
  stage.client().hold_keys(held);
  stage.screen().print(names.empty() ? "holding no keys" : "holding" + names);
}

void wield(Stage& stage, Arguments& arguments) {
  const std::string choice = arguments.word();
  arguments.expect_end();
  // Whatever parses as an integer is a slot number; anything else is taken as an item's name.
  const std::optional<int> slot = parse_integer(choice);
  Client& client = stage.client();
  // Typed slots count from 1, so 3 selects index 2. Zero and negative numbers all become -1, and
  // since the clamp comes first, the subtraction cannot overflow.
  answer(stage, slot ? client.select_slot(std::max(*slot, 0) - 1) : client.wield_item(choice), [&] {
    const ItemPile wielded = stage.player().player_wielded_pile();
    return fmt::format("wielding main:{} {}", stage.player().player_wield_slot() + 1,
                       wielded.pile_is_empty() ? "nothing" : wielded.pile_to_text());
  });
}

// Digs in two steps with game time between them: start_dig gives the seconds needed, the stage
// lets them pass, and finish_dig completes the work.
void dig(Stage& stage, Arguments& arguments) {
  const NodePos pos = arguments.node_pos();
  arguments.expect_end();

  Client& digger = stage.client();
  // The name must be read now, because the node is no longer there once the dig has succeeded.
  const std::string node = stage.game().map.read_node(pos).name();
  Glance before = glance(stage);
  const DigStart start = digger.start_dig(pos);
  if (!start.outcome) return stage.report(start.outcome);

  stage.pass_seconds(start.seconds);
  // The game can end while the time passes, and then there is no dig left to finish.
  if (stage.is_over()) return;
  // Where he walked or fell while he dug is not what the dig did.
  before.position = stage.player().obj_position();
  answer(stage, digger.finish_dig(), [&] {
    // This glance has no aim, so it finds only side effects. Without any, the answer is just "dug
    // NAME at POS"; otherwise the change follows after a semicolon.
    const std::string change = describe_change(before, glance(stage));
    const std::string dug = fmt::format("dug {} at {}", node, format_position(pos));
    return change == nothing_happened ? dug : fmt::format("{}; {}", dug, change);
  });
}

void punch(Stage& stage, Arguments& arguments) {
  const AimTarget target = arguments.target();
  arguments.expect_end();
  answer_with_change(stage, target, [&] { return stage.client().punch(target); });
}

void use(Stage& stage, Arguments& arguments) {
  // Without a target the item is used on nothing, which a default AimTarget stands for.
  const AimTarget target = arguments.has_more() ? arguments.target() : AimTarget{};
  arguments.expect_end();
  answer_with_change(stage, target, [&] { return stage.client().use(target); });
}

void place(Stage& stage, Arguments& arguments) {
  const NodePos pos = arguments.node_pos();
  // The second cell is the neighbour that the clicked face looks into: for a node at 1,2,3 the
  // face -x gives 0,2,3. Without a face it is the cell above.
  const NodePos in_front = arguments.has_more() ? pos + word_of(faces, arguments).meaning : pos.above();
  arguments.expect_end();
  const AimTarget target = AimTarget::at_node(pos, in_front);
  answer_with_change(stage, target, [&] { return stage.client().right_click(target); });
}

void click(Stage& stage, Arguments& arguments) {
  // Only an object can be named here; clicks on nodes go through place, which also needs a face.
  const AimTarget target = arguments.has_more() ? AimTarget::at_object(arguments.object()) : AimTarget{};
  arguments.expect_end();
  answer_with_change(stage, target, [&] { return stage.client().right_click(target); });
}

// Collects the fields by name and sends them in one request. With no arguments at all the form is
// submitted with an empty set.
void submit(Stage& stage, Arguments& arguments) {
  NameMap<std::optional<std::string>> fields;
  while (arguments.has_more()) {
    const std::string field = arguments.word();
    // Splits at the first equals sign: "a=b=c" gives field a the value "b=c", and "a=" gives it an
    // empty string.
    const std::size_t equals = field.find('=');
    // A bare name stays in the map without a value. When a name is repeated the last value wins,
    // but a later bare name does not clear it.
    std::optional<std::string>& value = fields[field.substr(0, equals)];
    if (equals != std::string::npos) value = field.substr(equals + 1);
  }

  // A form that answers by rewriting itself is shown again.
  Seat& seat = stage.seat();
  // Held as an object of its own, not as a reference like the one below, since the old markup is
  // needed after the request may have replaced it.
  const std::optional<OpenForm> before = seat.client->open_form();
  answer_with_change(
      stage, {}, [&] { return seat.client->submit_form(fields); }, form_cells(seat));
  const std::optional<OpenForm>& after = seat.client->open_form();
  // Counts only a form that was open both before and after with different markup. The flag is only
  // ever raised here, so one that is already set survives.
  seat.has_new_form |= before && after && before->markup != after->markup;
}

void press(Stage& stage, Arguments& arguments) {
  const std::string name = arguments.word();
  const std::string caption = arguments.word();
  arguments.expect_end();

  Seat& seat = stage.seat();
  const std::optional<OpenForm> before = seat.client->open_form();
  // The cells of the form are worked out as an argument, hence before the button is pressed and
  // while the form is still as it was.
  answer_with_change(
      stage, {}, [&] { return seat.client->press_button(name, caption); }, form_cells(seat));
  const std::optional<OpenForm>& after = seat.client->open_form();
  // The same test as in submit: a form that was rewritten in place is marked to be shown again.
  seat.has_new_form |= before && after && before->markup != after->markup;
}

void move(Stage& stage, Arguments& arguments) {
  const SlotAddress from = arguments.slot();
  const SlotAddress to = arguments.slot();
  // Left unset when no count is typed, which the client can tell apart from any number.
  std::optional<int> count;
  if (arguments.has_more()) count = arguments.integer(1, max_item_count);
  arguments.expect_end();

  const InventoryHandle source(stage.game().platform, from.inventory);
  // The source pile is read before the move, as the amount moved is worked out from what is
  // missing there later.
  const ItemPile moving = source.inv_slot(from.list, from.index);
  answer(stage, stage.client().move_items(from, to, count), [&] {
    const ItemPile left = source.inv_slot(from.list, from.index);
    // From 10 with 7 left, 3 were moved. If another type now lies in the slot, as after a swap,
    // all 10 count as moved.
    const int moved = moving.pile_count() - (left.type() == moving.type() ? left.pile_count() : 0);
    return moved > 0 ? fmt::format("moved {} {}", moving.pile_item_name(), moved) : std::string(nothing_happened);
  });
}

void craft(Stage& stage, Arguments& arguments) {
  const int times = arguments.has_more() ? arguments.integer(1, max_item_count) : 1;
  arguments.expect_end();
  answer_with_change(stage, {}, [&] { return stage.client().craft(times); });
}

void wait(Stage& stage, Arguments& arguments) {
  const double seconds = arguments.number(0, longest_wait);
  arguments.expect_end();
  // Prints nothing itself.
  stage.pass_seconds(seconds);
}

void put(Stage& stage, Arguments& arguments) {
  const NodePos pos = arguments.node_pos();
  const std::string name = arguments.word();
  // The range fits one byte, so the cast below loses nothing.
  const int param2 = arguments.has_more() ? arguments.integer(0, 255) : 0;
  arguments.expect_end();

  Game& game = stage.game();
  // Checked first, so that a misspelt name is refused before any block is loaded.
  if (!game.items.find_node(name)) throw Refusal{"no such node"};
  // The block that holds the position is loaded before the write, so that a scene can also be set
  // far from any player.
  game.blocks.load_block(BlockPos::of(pos));
  if (!game.map.write_node(pos, name, static_cast<std::uint8_t>(param2))) throw Refusal{"it cannot be put there"};
  stage.screen().print("put {} at {}", name, format_position(pos));
}

void set_health(Stage& stage, Arguments& arguments) {
  const int health = arguments.integer(0, 65535);
  arguments.expect_end();
  const PlayerHandle player = stage.player();
  // Only a lowering is refused while damage is off: from 20, a health of 5 is turned down but 20
  // is accepted.
  if (health < player.obj_health() && !damage_is_enabled(stage.game().platform)) throw Refusal{"damage is disabled"};
  player.obj_set_health(health);
  // Read back from the player, so it shows the health that was really set.
  stage.screen().print("health {}", player.obj_health());
}

void quit(Stage& stage, Arguments& arguments) {
  arguments.expect_end();
  stage.close();
}

// The order is that of the help. find_verb takes the first match and searches this table before
// the looking verbs, so a name must be unique across both.
constexpr Verb verbs[] = {
    {"join", "NAME [PASSWORD]", "join the game, and act as that player", join},
    {"leave", "", "leave the game", leave},
    {"as", "NAME", "act as another online player", act_as},
    {"respawn", "", "come back to life", respawn},
    {"say", "TEXT", "talk", say},
    {"go", "POS", "be there at once", go},
    {"face", "YAW PITCH", "look, in degrees: yaw 0 is +z and 90 is -x, pitch 90 is down", face},
    {"keys", "[KEY]...", "hold exactly these: forward backward left right jump sneak special primary secondary",
     hold_keys},
    {"wield", "N|ITEM", "select a hotbar slot, or the first pile of an item", wield},
    {"dig", "POS", "dig a node, for the time it takes", dig},
    {"punch", "TARGET", "hit a node or an object", punch},
    {"use", "[TARGET]", "use the wielded item", use},
    {"drop", "", "drop the wielded pile", drop},
    {"place", "POS [FACE]", "right-click a node's face: +y unless -y, +x, -x, +z or -z", place},
    {"click", "[#ID]", "right-click an object, or nothing", click},
    {"open", "", "open the inventory form", simply<&Client::open_inventory>},
    {"submit", "[NAME[=VALUE]]...", "send fields of the open form; values may be quoted; TABLE=CHG:N:1 picks row N",
     submit},
    {"press", "NAME CAPTION", "press the button of that caption among those that share the name", press},
    {"close", "", "close the open form", simply<&Client::close_form>},
    {"move", "SLOT SLOT [COUNT]", "drag items", move},
    {"craft", "[COUNT]", "take the craft grid's result into \"main\", that many times", craft},
    {"wait", "SECONDS", "let time pass", wait},
    {"put", "POS NODE [PARAM2]", "write a node, to set a scene", put},
    {"health", "N", "set your health, to set a scene", set_health},
    {"quit", "", "save and exit", quit},
};

}  // namespace

// The span refers to a table with static storage and never dangles.
std::span<const Verb> playing_verbs() {
  return verbs;
}

}  // namespace terravox
