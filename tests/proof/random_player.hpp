#pragma once

#include <string>
#include <vector>

#include "console/stage.hpp"
#include "support/random.hpp"

namespace terravox {

/// Makes up console lines for several players at once, part plausible and part forged. It only looks at the game,
/// and takes items and commands from the registries, so the lines alone replay a run.
class RandomPlayer {
 public:
  RandomPlayer(Stage& stage, std::uint64_t seed);

  std::string next_line();

 private:
  void plan();
  void plan_change_of_player();
  void plan_new_item();
  void plan_building();
  void plan_action_on_target();
  void plan_visit();
  void plan_form();
  void plan_move();
  void plan_craft();
  void plan_command();
  void plan_motion();
  void plan_life_and_time();

  template <typename... Words>
  void add(const Words&... words);

  std::string any_name();
  std::string any_item();
  std::string any_text();
  std::string near_position();
  std::string near_node();
  std::string any_target();
  std::vector<ObjectHandle> objects_in_sight();
  /// Those within reach that have a form or handlers of their own.
  std::vector<NodePos> lively_nodes();
  std::string any_slot();
  std::string any_field(const ParsedForm& form);
  ParsedForm open_form();

  Stage& stage_;
  SeededRandom random_;
  std::vector<std::string> items_;
  /// Those with handlers of their own, which hundreds of plain blocks would otherwise drown.
  std::vector<std::string> lively_items_;
  std::vector<std::string> commands_;
  std::vector<std::string> names_{"root", "ann", "bob", "cy"};
  std::vector<std::string> planned_;
  int guests_ = 0;
};

}  // namespace terravox
