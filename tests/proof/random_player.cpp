/*
 * Turns dice rolls into console lines that mix plausible play with forged input. next_line hands
 * out the lines queued in planned_ and, when none are left, has plan roll for one of several
 * weighted plans. The chosen plan reads the stage, picks its arguments through the any_ and near_
 * helpers and queues its lines through add. Nothing here runs a line, so the caller has to play
 * each one before it asks for the next. Both the dice and the state of the game shape the lines,
 * so the same seed repeats them only if the game answers alike.
 */
#include "tests/proof/random_player.hpp"

#include "builtin/game/commands/chat_commands.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "platform/map/map.hpp"
#include "platform/map/node_metadata.hpp"
#include "platform/objects/objects.hpp"
#include "platform/players/players.hpp"
#include "support/text/text.hpp"
#include "tests/proof/hostile_text.hpp"

namespace terravox {
namespace {

constexpr std::string_view faces[] = {"+y", "+y", "+y", "-y", "+x", "-x", "+z", "-z"};
constexpr std::string_view keys[] = {"", "", "", "forward", "forward jump", "sneak", "left sneak", "backward primary"};
constexpr std::string_view lists[] = {"main", "craft", "craftpreview", "hand", "src", "fuel", "dst", "split", "armor"};
constexpr std::string_view views[] = {"look", "status", "form", "inv", "objects"};
constexpr int playground_radius = 6;
constexpr int reach = 4;
/// Objects this far away are worth walking up to.
constexpr double sight = 2 * playground_radius;

// Backslashes go first, since those added for quotes and line breaks would otherwise be doubled
// too. Line breaks are escaped here because add would turn a raw one into a space.
std::string quoted_word(std::string_view text) {
  return '"' + replace_all(replace_all(replace_all(text, "\\", "\\\\"), "\"", "\\\""), "\n", "\\n") + '"';
}

std::string as_argument(NodePos pos) {
  return fmt::format("{},{},{}", pos.x, pos.y, pos.z);
}

// An item that is no node counts at once, which also keeps the later tests from reading a null
// node. Solid nodes without one of these handlers fall out.
bool is_lively(const ItemRegistry& items, const ItemTypeDef& item) {
  const NodeTypeDef* node = items.find_node(item.registered_name);
  return !node || item.handle_use || node->handle_construct || node->handle_node_right_click ||
         node->liquid_kind != LiquidKind::not_liquid || !node->is_solid;
}

}  // namespace

RandomPlayer::RandomPlayer(Stage& stage, std::uint64_t seed) : stage_(stage), random_(seed) {
  const Game& game = stage.game();
  for (const ItemTypeDef* item : game.items.item_registry()) {
    if (item->registered_name.empty()) continue;
    items_.push_back(item->registered_name);
    if (is_lively(game.items, *item)) lively_items_.push_back(item->registered_name);

    // Nodes that start something or answer a click, and items that place what is no node, such as a creature.
    const NodeTypeDef* node = game.items.find_node(item->registered_name);
    const bool starts = node ? node->handle_construct || node->handle_node_right_click : bool(item->handle_place);
    // Whatever passes here has passed is_lively too, so its name is added six times in all,
    // against once for other lively items.
    if (starts) lively_items_.insert(lively_items_.end(), 5, item->registered_name);
  }
  for (const auto& [name, command] : game.commands.chat_command_registry()) {
    if (name != "shutdown") commands_.push_back(name);
  }
}

std::string RandomPlayer::next_line() {
  while (planned_.empty()) {
    try {
      plan();
    } catch (const Refusal&) {
      // Lines that the refused plan had already queued stay and go out first. This plan does not
      // ask for the current player, so it can still work where the others cannot.
      plan_change_of_player();
    }
  }
  std::string line = std::move(planned_.front());
  planned_.erase(planned_.begin());
  return line;
}

void RandomPlayer::plan() {
  using Self = RandomPlayer;
  // The shares add up to 100, so each roll picks a plan. A roll of 20 falls to 15, 7 and then -3,
  // which picks plan_building, as do all rolls from 14 to 23.
  constexpr std::pair<int, void (Self::*)()> plans[] = {
      {5, &Self::plan_change_of_player},
      {8, &Self::plan_new_item},
      {10, &Self::plan_building},
      {12, &Self::plan_action_on_target},
      {10, &Self::plan_visit},
      {15, &Self::plan_form},
      {20, &Self::plan_move},
      {2, &Self::plan_craft},
      {4, &Self::plan_command},
      {6, &Self::plan_motion},
      {8, &Self::plan_life_and_time},
  };
  if (stage_.player().obj_health() == 0 && random_.one_in(4)) return add("respawn");
  // Answered soon, a form is still there to answer.
  if (stage_.client().open_form() && random_.one_in(3)) return plan_form();

  int roll = random_.random_int_between(1, 100);
  for (const auto& [percent, chosen] : plans) {
    roll -= percent;
    if (roll <= 0) return (this->*chosen)();
  }
}

/// Each word is a text, or a member that makes one up; those run from left to right.
template <typename... Words>
void RandomPlayer::add(const Words&... words) {
  std::string line;
  // Each piece gets a space after it, so add("as", "ann") queues "as ann ". A member is called
  // only when its turn comes.
  const auto append = [&]<typename Word>(const Word& word) {
    if constexpr (std::is_member_function_pointer_v<Word>) {
      line += (this->*word)() + " ";
    } else {
      line += fmt::format("{} ", word);
    }
  };
  (append(words), ...);
  // A line break within a text would split one planned line into two in the script, and a replay
  // would then differ from the run.
  planned_.push_back(replace_all(replace_all(line, "\n", " "), "\r", " "));
}

void RandomPlayer::plan_change_of_player() {
  // A reference, so that a guest's name replaces the old one in names_: any_name offers it from
  // then on, and the list keeps its length.
  std::string& name = names_[random_.random_int_between(0, static_cast<int>(names_.size()) - 1)];
  if (stage_.game().players.find_online_player(name)) {
    add("as", name);
    if (random_.one_in(6)) add("leave");
    return;
  }
  // Commands ban players and change their passwords, so newcomers keep the game going.
  if (name != "root" && random_.one_in(10)) name = fmt::format("guest{}", ++guests_);
  add("join", name);
  if (random_.one_in(8)) add("/grantme", "all");
}

void RandomPlayer::plan_new_item() {
  const std::string item = any_item();
  if (!stage_.player().player_inventory_handle().inv_slot("main", 30).pile_is_empty()) add("/clearinv");
  add("/giveme", item, random_.pick(std::array{1, 1, 2, 7, 64}));
  add("wield", item);
}

void RandomPlayer::plan_building() {
  if (random_.one_in(4)) return add("put", &RandomPlayer::near_position, random_.one_in(2) ? "air" : any_item());
  add("place", &RandomPlayer::near_node, random_.pick(faces));
}

void RandomPlayer::plan_action_on_target() {
  switch (random_.random_int_between(1, 8)) {
    case 1:
      return add("dig", &RandomPlayer::near_node);
    case 2:
      return add("punch", &RandomPlayer::any_target);
    case 3:
      return add("use", random_.one_in(2) ? "" : any_target());
    case 4:
      return add("drop");
    case 5: {
      const std::string target = any_target();
      return add("click", target.starts_with('#') ? target : "");
    }
    default:
      return add("place", &RandomPlayer::near_node);
  }
}

/// Walks up to something that answers clicks and clicks or punches it, now and then sneaking, which some answer
/// otherwise.
void RandomPlayer::plan_visit() {
  const std::vector<ObjectHandle> objects = objects_in_sight();
  const std::vector<NodePos> nodes = lively_nodes();
  if (objects.empty() && nodes.empty()) return plan_new_item();

  std::string target;
  // One of the two lists holds something by now, and these tests keep pick from getting the empty
  // one.
  if (nodes.empty() || (!objects.empty() && random_.one_in(2))) {
    const ObjectHandle object = random_.pick(objects);
    add("go", as_argument(nearest_node(object.obj_position()) + NodePos{1, 0, 0}));
    target = fmt::format("#{}", object.id().serial);
  } else {
    target = as_argument(random_.pick(nodes));
  }
  const bool sneaks = random_.one_in(4);
  if (sneaks) add("keys", "sneak");
  if (random_.one_in(3)) {
    add("punch", target);
  } else {
    add(target.starts_with('#') ? "click" : "place", target);
  }
  if (sneaks) add("keys", "");
}

void RandomPlayer::plan_form() {
  // One time in eight a form is answered although none is open; open_form then gives an empty one,
  // and any_field makes up the name.
  if (!stage_.client().open_form() && !random_.one_in(8)) return add("open");
  if (random_.one_in(10)) return add("close");

  const ParsedForm form = open_form();
  std::string fields = any_field(form);
  while (random_.one_in(3)) fields += " " + any_field(form);
  add("submit", fields);
}

void RandomPlayer::plan_move() {
  const std::string count = random_.one_in(2) ? "" : std::to_string(random_.random_int_between(1, 70));
  // The slots are passed as members, not as calls, because C++ does not fix the order in which
  // arguments are evaluated, and the same seed could then give swapped slots under another
  // compiler.
  add("move", &RandomPlayer::any_slot, &RandomPlayer::any_slot, count);
}

void RandomPlayer::plan_craft() {
  // The game counts slots from 0 and the console from 1, so wield slot 0 is main:1.
  const int wielded = stage_.player().player_wield_slot() + 1;
  // In a grid three wide these cells form a square of two by two. The first always gets a move,
  // the others half the time, with one item each.
  for (const int cell : {1, 2, 4, 5}) {
    if (cell == 1 || random_.one_in(2)) add("move", fmt::format("main:{} craft:{} 1", wielded, cell));
  }
  add("craft", random_.random_int_between(1, 3));
}

void RandomPlayer::plan_command() {
  if (random_.one_in(10))
    return add(random_.pick(std::array{"say .", ".list_players", ".x", "/"}), &RandomPlayer::any_text);

  constexpr std::string (RandomPlayer::*makers[])() = {&RandomPlayer::any_name, &RandomPlayer::any_item,
                                                       &RandomPlayer::any_text, &RandomPlayer::near_position};
  std::string line = "/" + random_.pick(commands_);
  for (int left = random_.random_int_between(0, 3); left > 0; --left) line += " " + (this->*random_.pick(makers))();
  add(line);
}

void RandomPlayer::plan_motion() {
  if (random_.one_in(3)) return add("keys", random_.pick(keys));

  // For face, the two are stretched to the ranges -180 to 180 and -90 to 90. For go, they are
  // coordinates around the origin, not steps from the player, which brings everyone back to the
  // same 13 by 13 nodes.
  const int across = random_.random_int_between(-playground_radius, playground_radius);
  const int along = random_.random_int_between(-playground_radius, playground_radius);
  if (random_.one_in(2)) return add("face", across * 30, along * 15);
  // Now and then far away, so that the playground is stored and comes back.
  add("go", as_argument({random_.one_in(60) ? 200 : across, 0, along}));
}

void RandomPlayer::plan_life_and_time() {
  if (random_.one_in(20)) return add("health", random_.pick(std::array{0, 1, 20}));
  if (random_.one_in(10)) return add(random_.pick(views));
  // The day is long: nights would come only in the longest runs.
  if (random_.one_in(15)) return add("/time", random_.pick(std::array{"0:00", "4:00", "12:00", "20:00"}));
  // The rolls above leave 19/20 * 9/10 * 14/15 of the calls, about four in five, to end in a wait.
  add("wait", random_.one_in(100) ? 35 : random_.pick(std::array{0.05, 0.05, 0.2, 1.0}));
}

std::string RandomPlayer::any_name() {
  return random_.pick(names_);
}

std::string RandomPlayer::any_item() {
  return random_.pick(random_.one_in(5) ? items_ : lively_items_);
}

std::string RandomPlayer::any_text() {
  if (random_.one_in(50)) return std::string(20000, 'x');
  return std::string(random_.pick(hostile_texts));
}

std::string RandomPlayer::near_position() {
  // Braces are evaluated from left to right, unlike call arguments, so the rolls go to x, y and z
  // in a fixed order.
  const NodePos offset{random_.random_int_between(-3, 3), random_.random_int_between(-1, 2),
                       random_.random_int_between(-3, 3)};
  return as_argument(nearest_node(stage_.player().obj_position()) + offset);
}

/// One with metadata if there is any and the dice agree, else any that is not air.
std::string RandomPlayer::near_node() {
  const Map& map = stage_.game().map;
  const bool wants_metadata = random_.one_in(2);
  std::vector<NodePos> found;
  NodeArea::around(nearest_node(stage_.player().obj_position()), 2).for_each([&](NodePos pos) {
    if (wants_metadata ? map.find_inventory(pos) != nullptr : !map.read_node(pos).is_air()) found.push_back(pos);
  });
  // With nothing found, also when an inventory was wanted and none is near, a position that may
  // hold air has to do, so callers always get an argument.
  return found.empty() ? near_position() : as_argument(random_.pick(found));
}

std::string RandomPlayer::any_target() {
  const std::vector<ObjectHandle> objects = stage_.game().objects.nearby_objects(stage_.player().obj_position(), 5);
  if (objects.empty() || random_.one_in(2)) return near_node();
  return fmt::format("#{}", random_.pick(objects).id().serial);
}

std::vector<ObjectHandle> RandomPlayer::objects_in_sight() {
  const PlayerHandle player = stage_.player();
  std::vector<ObjectHandle> objects = stage_.game().objects.nearby_objects(player.obj_position(), sight);
  std::erase(objects, player);
  return objects;
}

std::vector<NodePos> RandomPlayer::lively_nodes() {
  const Map& map = stage_.game().map;
  std::vector<NodePos> found;
  NodeArea::around(nearest_node(stage_.player().obj_position()), reach).for_each([&](NodePos pos) {
    const NodeTypeDef* node = map.read_node(pos).definition();
    const bool answers = node && (node->handle_node_right_click || node->handle_node_punch || node->handle_form_fields);
    // A node without a definition or handlers still counts if its own metadata holds a form.
    if (answers || map.node_metadata_at(pos).meta_has(node_form)) found.push_back(pos);
  });
  return found;
}

std::string RandomPlayer::any_slot() {
  if (random_.one_in(3)) return fmt::format("main:{}", random_.random_int_between(1, 6));

  const ParsedForm form = open_form();
  if (form.lists.empty() || random_.one_in(6)) {
    const std::string owner = random_.one_in(2) ? near_node() + "/" : fmt::format("@{}_armor/", any_name());
    const std::string_view list = random_.pick(lists);
    const int number = random_.random_int_between(1, 5);
    return fmt::format("{}{}:{}", random_.one_in(3) ? "" : owner, list, number);
  }

  const ParsedForm::List& list = random_.pick(form.lists);
  std::string owner;
  if (const auto* pos = std::get_if<NodePos>(&list.location)) owner = as_argument(*pos) + "/";
  if (const auto* name = std::get_if<std::string>(&list.location)) owner = "@" + *name + "/";
  // A form with lists can only have been parsed from an open one, so there is a value to read
  // here.
  if (list.location == FormLocation(loc_this_node)) owner = as_argument(stage_.client().open_form()->node) + "/";
  // first_slot counts from 0 and the console from 1: a first slot of 8 with 4 slots gives 9 to 12.
  return fmt::format("{}{}:{}", owner, list.name, list.first_slot + random_.random_int_between(1, list.slot_count));
}

std::string RandomPlayer::any_field(const ParsedForm& form) {
  std::string name = any_text();
  if (!form.buttons.empty() && !random_.one_in(5)) {
    // Four in five of these press the button under its real name. The rest cut a name such as buy3
    // down to buy and put a text behind it; a name without a digit or colon stays whole.
    const std::string& button = random_.pick(form.buttons).name;
    if (!random_.one_in(5)) return quoted_word(button);
    // A real button's name, with its number or item forged.
    name = button.substr(0, button.find_first_of("0123456789:")) + name;
  } else if (!form.fields.empty()) {
    name = random_.pick(form.fields).name;
  } else if (!form.tables.empty()) {
    name = random_.pick(form.tables).name;
  }
  // Quoted as a whole, so that spaces in a hostile text do not split the field.
  return quoted_word(name + "=" + any_text());
}

ParsedForm RandomPlayer::open_form() {
  const std::optional<OpenForm>& form = stage_.client().open_form();
  return form ? parse_form(form->markup) : ParsedForm{};
}

}  // namespace terravox
