#include <gmock/gmock.h>

#include "builtin/game/item_registry.hpp"
#include "mods/load_order.hpp"
#include "platform/objects/objects.hpp"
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

  void submit_garbage() {
    const ParsedForm form = ann.form();
    NameMap<std::optional<std::string>> fields{{garbage(), garbage()}};
    for (const ParsedForm::TextField& field : form.fields) fields[field.name] = garbage();
    for (const ParsedForm::Table& table : form.tables) fields[table.name] = garbage();
    if (!form.buttons.empty()) fields[random.pick(form.buttons).name] = garbage();
    ann.submit(fields);
    ann.client().close_form();
  }

  std::string garbage() { return std::string(random.pick(hostile_texts)); }

  void try_item(const std::string& item) {
    set_scene();
    ann.give(item);
    ann.client().wield_item(item);
    world.step();
    use_everywhere(item);
    place_on_each_face(item);
    world.step();
    for_each_made_node([&](NodePos pos) { work_on(pos); });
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

  for (const TestWorld::LogLine& line : world.log()) EXPECT_NE(line.level, LogLevel::error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(EveryMode, ItemSweepTest,
                         testing::Values(Mode{"Survival", false, false}, Mode{"Creative", false, true},
                                         Mode{"MultiplayerSurvival", true, false},
                                         Mode{"MultiplayerCreative", true, true}),
                         [](const auto& mode) { return mode.param.name; });

}  // namespace
}  // namespace terravox
