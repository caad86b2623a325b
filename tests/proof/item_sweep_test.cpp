#include <set>

#include <gmock/gmock.h>

#include "builtin/game/items/item_registry.hpp"
#include "mods/load_order.hpp"
#include "platform/objects/entity.hpp"
#include "platform/objects/objects.hpp"
#include "platform/server/clock.hpp"
#include "support/random.hpp"
#include "tests/proof/hostile_text.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

struct Mode {
  const char* name;
  bool multiplayer;
  bool creative;
};

constexpr NodePos anchor{0, 1, 2};
constexpr NodeArea scene = NodeArea::around(anchor, 2);
constexpr int items_between_restarts = 250;
/// Objects that an item made stay about this close to the scene during its turn.
constexpr double scene_reach = 4;
constexpr double midnight = 0;
constexpr double noon = 0.5;
/// Feedings with what a horse follows until it is tame.
constexpr int horse_feedings = 10;
/// A computer is on after at most this many punches, whichever variant it was placed as.
constexpr int punches_to_power_on = 3;

/// A form that the sweep has to reach, known by its name or, for a node's own form, by a button that only it has.
struct WantedForm {
  std::string_view label;
  std::string_view form_name;
  std::string_view button;
  /// A bed shows its form only where others may still be awake.
  bool needs_others = false;
};

constexpr WantedForm wanted_forms[] = {
    {"a computer's desktop", "", "os_clock"},     {"an app on a computer", "", "os_exit"},
    {"the trader's wares", "mobs_npc:trade", ""}, {"the horse menu", "mobs_horse", ""},
    {"the sign editor", "signs:edit_text", ""},   {"the bed's form", "beds_form", "", true},
};

/// Does everything to every registered item. It knows none of them, so new mods fall under it by themselves.
class ItemSweepTest : public testing::TestWithParam<Mode> {
 protected:
  ItemSweepTest() { enter(); }

  void enter() {
    world.join("ann").grant("server");
    if (GetParam().multiplayer) world.join("bob").go({2, 0, 0});
  }

  void set_scene() {
    world.game().objects.clear_all_objects(ClearMode::quick);
    scene.for_each([&](NodePos pos) {
      const std::string_view wanted = pos.y < 0 || pos == anchor ? "mapgen_stone" : "air";
      if (world.map().read_node(pos).type != world.game().items.make_node(wanted).type) world.put(pos, wanted);
    });
    if (ann.handle().obj_health() == 0) ann.client().request_respawn();
    ann.go({0, 0, -1});
    ann.inventory().inv_replace_list("main");
    ann.events.clear();
  }

  ObjectHandle an_object() {
    if (GetParam().multiplayer) return world.player("bob").handle();
    return world.game().objects.drop_item_at({1, 0, 0}, world.pile("mapgen_stone"));
  }

  void use_everywhere(const std::string& item) {
    for (const AimTarget& aim :
         {AimTarget{}, AimTarget::at_node(anchor, anchor.above()), AimTarget::at_object(an_object())}) {
      ann.hold(item);
      ann.use(aim);
      submit_garbage();
      ann.hold(item);
      if (!aim.is_node()) ann.client().right_click(aim);
      if (aim.aim_kind != AimKind::nothing) ann.client().punch(aim);
      submit_garbage();
    }
  }

  void place_on_each_face(const std::string& item) {
    for (const NodePos face : face_offsets) ann.place(item, anchor + face, -face);
    ann.place(item, {1, 0, 1});
    submit_garbage();
  }

  void work_on(NodePos pos) {
    ann.hold("");
    ann.right_click(pos);
    submit_garbage();
    ann.punch(pos);
    open_the_hard_way(world.name_at(pos), AimTarget::at_node(pos, pos.above()));
  }

  /// With the item and with an empty hand, since what an object does may hang on either.
  void work_on(ObjectHandle object, const std::string& item) {
    const Entity* entity = object.obj_entity_table();
    const std::string name = entity ? entity->registered_name() : "";
    for (const std::string_view held : {std::string_view(item), std::string_view()}) {
      ann.hold(held);
      ann.right_click(object);
      submit_garbage();
      ann.hold(held);
      ann.punch(object);
      submit_garbage();
    }
    open_the_hard_way(name, AimTarget::at_object(object));
  }

  void for_each_new_object(FunctionRef<void(ObjectHandle)> visit) {
    for (const ObjectHandle& object : world.game().objects.nearby_objects(anchor.center(), scene_reach)) {
      if (object && !object.obj_is_player()) visit(object);
    }
  }

  /// Some forms show only after steps of their own, which no single click takes.
  void open_the_hard_way(std::string_view name, const AimTarget& target) {
    using Self = ItemSweepTest;
    constexpr std::pair<std::string_view, void (Self::*)(const AimTarget&)> ways[] = {
        {"mobs_horse:horse", &Self::tame_and_saddle},
        {"beds:", &Self::lie_down_at_night},
        {"laptop:", &Self::start_each_app},
    };
    for (const auto& [prefix, way] : ways) {
      if (name.starts_with(prefix)) (this->*way)(target);
    }
  }

  void tame_and_saddle(const AimTarget& horse) {
    for (int feeding = 0; feeding < horse_feedings; ++feeding) {
      ann.hold("default:apple");
      ann.client().right_click(horse);
    }
    // Its owner holding tack opens the menu; once saddled, sneaking does.
    ann.hold("mobs:saddle");
    ann.client().right_click(horse);
    put_into_form("mobs:saddle");
    submit_garbage();
    ann.hold("");
    ann.client().hold_keys({.sneak = true});
    ann.client().right_click(horse);
    ann.client().hold_keys({});
    submit_garbage();
  }

  void lie_down_at_night(const AimTarget& bed) {
    world.game().clock.set_day_fraction(midnight);
    ann.hold("");
    ann.client().right_click(bed);
    submit_garbage();
    ann.client().right_click(bed);
    world.game().clock.set_day_fraction(noon);
  }

  /// Starts each app from the desktop, and leaves it by the window's own button.
  void start_each_app(const AimTarget& computer) {
    ann.hold("");
    for (int punches = 0; punches < punches_to_power_on && ann.form().buttons.empty(); ++punches) {
      ann.client().punch(computer);
      ann.client().right_click(computer);
    }
    const ParsedForm desktop = ann.form();
    for (const ParsedForm::Button& icon : desktop.buttons) {
      ann.client().right_click(computer);
      ann.press(icon.name);
      ann.client().right_click(computer);
      submit_garbage();
      ann.client().right_click(computer);
      ann.press("os_exit");
    }
  }

  /// As a player drags it into the form's first list of its own.
  void put_into_form(std::string_view item) {
    for (const ParsedForm::List& list : ann.form().lists) {
      if (const auto* detached = std::get_if<std::string>(&list.location)) {
        ann.put(item, *detached, list.name, list.first_slot);
        return;
      }
    }
  }

  /// As the platform does once the time has passed, which here would take hours in all.
  void dig(NodePos pos) {
    const Node node = world.map().read_node(pos);
    if (node.definition()) node.definition()->handle_dig(world.game(), pos, node, ann.handle());
  }

  void for_each_made_node(FunctionRef<void(NodePos)> visit) {
    scene.for_each([&](NodePos pos) {
      if (pos.y >= 0 && pos != anchor && !world.map().read_node(pos).is_air()) visit(pos);
    });
  }

  /// The form's own names with hostile values, and names that it never had.
  void submit_garbage() {
    note_form();
    const ParsedForm form = ann.form();
    NameMap<std::optional<std::string>> fields{{garbage(), garbage()}};
    for (const ParsedForm::TextField& field : form.fields) fields[field.name] = garbage();
    for (const ParsedForm::Table& table : form.tables) fields[table.name] = garbage();
    for (const ParsedForm::Checkbox& checkbox : form.checkboxes) fields[checkbox.name] = garbage();
    if (!form.buttons.empty()) {
      const std::string& button = random.pick(form.buttons).name;
      fields[button] = garbage();
      // A real button's name with its number or item forged.
      fields[button.substr(0, button.find_first_of("0123456789:")) + garbage()] = std::nullopt;
    }
    ann.submit(fields);
    ann.client().close_form();
  }

  std::string garbage() { return std::string(random.pick(hostile_texts)); }

  /// Remembers which of the wanted forms is open.
  void note_form() {
    const std::optional<OpenForm>& open = ann.client().open_form();
    if (!open) return;
    const ParsedForm form = parse_form(open->markup);
    for (const WantedForm& wanted : wanted_forms) {
      const bool named = wanted.form_name.empty() || open->name == wanted.form_name;
      if (named && (wanted.button.empty() || form.find_button(wanted.button))) opened.insert(wanted.label);
    }
  }

  void try_item(const std::string& item) {
    set_scene();
    ann.give(item);
    ann.client().wield_item(item);
    world.step();
    use_everywhere(item);
    place_on_each_face(item);
    world.step();
    for_each_made_node([&](NodePos pos) { work_on(pos); });
    for_each_new_object([&](ObjectHandle object) { work_on(object, item); });
    for_each_made_node([&](NodePos pos) { dig(pos); });
    ann.hold(item);
    ann.client().drop_wielded();
    world.step();
  }

  /// Leaves each item in a row of its own as a node and as a dropped item, so that a restart has to store them.
  void put_on_show(const std::string& item, int number) {
    const NodePos place{-30 + number % 25 * 2, 0, 10 + number / 25 % 10 * 2};
    if (world.game().items.find_node(item)) world.put(place, item);
    on_show.push_back(item);
  }

  void save_and_reload() {
    for (const std::string& item : on_show) world.game().objects.drop_item_at({0, 0, -12}, world.pile(item));
    world.step();
    const std::vector<std::string> dropped = world.dropped_items();
    world.restart();
    enter();
    EXPECT_EQ(world.dropped_items().size(), dropped.size());
    on_show.clear();
  }

  TestWorld world{{
      .mods = load_all_mods,
      .settings = {{"creative_mode", GetParam().creative ? "true" : "false"}},
      .multiplayer = GetParam().multiplayer,
      .on_disk = true,
  }};
  TestPlayer& ann = world.player("ann");
  SeededRandom random{1};
  std::vector<std::string> on_show;
  std::set<std::string_view> opened;
};

TEST_P(ItemSweepTest, NoItemBreaksTheGame) {
  std::vector<std::string> items;
  for (const ItemTypeDef* item : world.game().items.item_registry()) items.push_back(item->registered_name);

  int number = 0;
  for (const std::string& item : items) {
    SCOPED_TRACE(item);
    ASSERT_NO_THROW(try_item(item));
    put_on_show(item, number);
    if (++number % items_between_restarts == 0) save_and_reload();
  }
  save_and_reload();

  for (const WantedForm& wanted : wanted_forms) {
    const bool shows = !wanted.needs_others || GetParam().multiplayer;
    EXPECT_TRUE(!shows || opened.contains(wanted.label)) << "never opened " << wanted.label;
  }
  for (const TestWorld::LogLine& line : world.log()) EXPECT_NE(line.level, LogLevel::error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(EveryMode, ItemSweepTest,
                         testing::Values(Mode{"Survival", false, false}, Mode{"Creative", false, true},
                                         Mode{"MultiplayerSurvival", true, false},
                                         Mode{"MultiplayerCreative", true, true}),
                         [](const auto& mode) { return mode.param.name; });

}  // namespace
}  // namespace terravox
