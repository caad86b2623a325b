#pragma once

#include <string>
#include <string_view>

#include "builtin/game.hpp"
#include "builtin/game/players/per_player.hpp"
#include "platform/forms/form_fields.hpp"
#include "platform/forms/form_markup.hpp"

namespace terravox {

class DefaultMod;
class PlayerApi;
class SetHome;
class Translator;

/// The form that shows a player's own homes and the public ones, and the questions that it asks before a change.
class HomeMenu {
 public:
  HomeMenu(Game& game, SetHome& homes, const DefaultMod& base, const PlayerApi& bodies);

  void show(PlayerHandle player);

 private:
  void handle_fields(PlayerHandle player, const FormFields& fields);
  /// These two are true when the fields were meant for them.
  bool turn_page(PlayerHandle player, const FormFields& fields);
  bool answer_own_home_button(PlayerHandle player, const FormFields& fields);
  void visit_chosen_home(PlayerHandle player, const FormFields& fields);
  void set_and_show(PlayerHandle player, std::string_view param);

  void ask_to_set_private_home(PlayerHandle player) const;
  void ask_to_set_public_home(PlayerHandle player) const;
  void ask_to_remove_public_home(PlayerHandle player) const;

  /// Counts from 1, and is 0 when there are no pages.
  int shown_page(PlayerHandle player, int page_count);
  std::string description_of(PlayerHandle owner) const;

  FormMarkup question(std::string_view text, std::string_view yes_field) const;
  void add_own_homes(FormMarkup& form, PlayerHandle player) const;
  void add_public_home(FormMarkup& form, PlayerHandle owner, int place) const;
  void add_paging(FormMarkup& form, int page, int page_count) const;

  Game& game_;
  SetHome& homes_;
  const DefaultMod& base_;
  const PlayerApi& bodies_;
  const Translator& translate_;
  /// It may lie outside the list, which changes as players come and go.
  PerPlayer<int> pages_;
};

}  // namespace terravox
