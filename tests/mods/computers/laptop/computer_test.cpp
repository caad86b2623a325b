/*
 * Builds the world the laptop tests run in and the helpers that drive a computer as a player
 * would. The constructor hands load_computers to the world as its mod loader, which defines four
 * small machines and two items on top of the laptop mod. The helpers then punch, click and press
 * through the player ann, and read results back from the form text in the node's metadata rather
 * than from her client.
 */
#include "tests/mods/computers/laptop/computer_test.hpp"

#include "builtin/game/items/item_registry.hpp"
#include "platform/forms/parsed_form.hpp"
#include "support/text/color.hpp"
#include "tests/support/fixture_mod.hpp"

namespace terravox {
namespace {

// Gives the node settings that the test machines share, so variants differ in hardware state and
// light alone. Without a light argument the node is dark: "open" emits 0, "open_on" passes 4.
HardwareVariant variant(std::optional<HardwareState> state, double light = 0) {
  return {.node = {.render_style = RenderStyle::box_shape,
                   .light_param_mode = LightParamMode::stores_light,
                   .light_emission = light,
                   .param2_mode = Param2Mode::turn_facing},
          .hw_state = state};
}

// The assignment replaces the whole group list. Both printer variants go through here, so
// switching the printer on or off leaves its groups unchanged.
HardwareVariant printer_variant(HardwareState state) {
  HardwareVariant printer = variant(state);
  printer.node.item.group_ratings = {{"laptop_printer", 1}, {"crumbly", 3}};
  return printer;
}

// A node's name is the registered name, an underscore and the variant: "computer_fixture:lid" with
// "open_on" is placed as "computer_fixture:lid_open_on". The sequence is the order in which
// punches step through the variants, so a closed lid needs two punches to run.
void define_test_machines(Laptop& laptop) {
  laptop.register_hardware("computer_fixture:lid", {
                                                       .description = "Lid Book",
                                                       .infotext = "Lid Book",
                                                       .sequence = {"closed", "open", "open_on"},
                                                       .node_defs = {{"closed", variant(HardwareState::power_off)},
                                                                     {"open", variant(HardwareState::power_off)},
                                                                     {"open_on", variant(HardwareState::resume, 4)}},
                                                       .custom_theme = "Red",
                                                       .hw_capabilities = {"hdd", "usb", "net"},
                                                   });
  // The version lies below the "5.51" that one test app asks for, and no theme is named, so tests
  // can compare this machine with the lid, which differs in both.
  laptop.register_hardware("computer_fixture:box", {
                                                       .description = "Box PC",
                                                       .infotext = "Box PC",
                                                       .sequence = {"off", "on"},
                                                       .node_defs = {{"off", variant(HardwareState::power_off)},
                                                                     {"on", variant(HardwareState::power_on, 4)}},
                                                       .os_version = "5.02",
                                                       .hw_capabilities = {"hdd", "floppy"},
                                                   });
  laptop.register_hardware("computer_fixture:reader", {
                                                          .description = "Reader",
                                                          .infotext = "Reader",
                                                          .sequence = {"off", "on"},
                                                          .node_defs = {{"off", variant(HardwareState::power_off)},
                                                                        {"on", variant(HardwareState::power_on)}},
                                                          .hw_capabilities = {"hdd", "crumbly", "liveboot"},
                                                      });
  laptop.register_hardware("computer_fixture:printer",
                           {
                               .description = "Test Printer",
                               .infotext = "Test Printer",
                               .sequence = {"off", "on"},
                               .node_defs = {{"off", printer_variant(HardwareState::power_off)},
                                             {"on", printer_variant(HardwareState::power_on)}},
                               .custom_launcher = "printer_launcher",
                               .hw_capabilities = {"hdd"},
                           });
  // The leading colon lets a mod define a name under another mod's prefix; the item itself is
  // called "default:paper".
  laptop.game.items.define_craft_item(":default:paper", {.item_title = "Paper"});
  laptop.game.items.define_craft_item(":dye:black", {.item_title = "Black Dye"});
}

}  // namespace

ComputerTest::ComputerTest(bool multiplayer)
    : world({.mods = load_computers, .multiplayer = multiplayer, .on_disk = true}) {
  // Makes clock texts predictable: the format "%c" becomes "time %c". load_computers does not set
  // this, so a test that restarts the world must not count on it afterwards.
  laptop.local_time = [](std::string_view format) { return "time " + std::string(format); };
}

// Static, because the constructor passes it on while the world member is still being built. The
// laptop mod has to load before the machines, whose definition needs the Laptop it returns.
void ComputerTest::load_computers(ModLoader& mods) {
  load_fixture_mod(mods);
  auto& laptop = mods.load<Laptop>("laptop");
  mods.load("computer_fixture", [&laptop](Game&) { define_test_machines(laptop); });
}

// Three punches are enough to go once round the longest sequence, and a node that already is the
// variant gets none. A failed ASSERT_EQ leaves this helper but not the calling test, which goes
// on.
void ComputerTest::punch_to(NodePos pos, std::string_view variant) {
  for (int punches = 0; punches < 3 && world.name_at(pos) != variant; ++punches) ann.punch(pos);
  ASSERT_EQ(world.name_at(pos), variant);
}

// The right click comes first so that the button goes to this computer's form and not to one
// opened earlier. To stay in a form already open, tests call ann.press directly.
void ComputerTest::press(NodePos pos, std::string_view button) {
  ann.right_click(pos);
  ann.press(button);
}

// Keeps form order and repeated names; an app on the desktop appears twice, since two buttons
// carry its name.
std::vector<std::string> ComputerTest::buttons(NodePos pos) {
  std::vector<std::string> names;
  for (const ParsedForm::Button& button : parse_form(world.meta(pos, node_form)).buttons) names.push_back(button.name);
  return names;
}

std::string ComputerTest::title(NodePos pos) {
  const ParsedForm form = parse_form(world.meta(pos, node_form));
  return form.labels.empty() ? "" : strip_color_codes(form.labels.front());
}

}  // namespace terravox
