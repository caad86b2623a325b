#pragma once

#include <gmock/gmock.h>

#include "mods/load_order.hpp"
#include "support/text/color.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {

/// The parameter says whether the client builds the pages itself. Either way they must play alike.
class PageTest : public testing::TestWithParam<bool> {
 protected:
  explicit PageTest(ModList mods = load_all_mods)
      : world({.mods = std::move(mods),
               .settings = {{"enable_client_bundles", GetParam() ? "true" : "false"}},
               .on_disk = true}) {
    join_and_open();
  }

  void join_and_open() {
    ann.join();
    world.step(2);
    ann.client().open_inventory();
  }

  std::vector<std::string> labels() {
    std::vector<std::string> texts;
    for (const std::string& label : ann.form().labels) texts.push_back(strip_color_codes(label));
    return texts;
  }

  /// The buttons that stand for items, in the order they are shown.
  std::vector<std::string> item_buttons() {
    std::vector<std::string> names;
    for (const ParsedForm::Button& button : ann.form().buttons) {
      if (button.name.find(':') != std::string::npos) names.push_back(button.name);
    }
    return names;
  }

  TestWorld world;
  TestPlayer& ann = world.player("ann");
};

inline std::string page_builder_name(const testing::TestParamInfo<bool>& builder) {
  return builder.param ? "OnTheClient" : "OnTheServer";
}

}  // namespace terravox
