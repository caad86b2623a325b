#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/players/player_handle.hpp"

namespace terravox {

/// The body that a skin is drawn on, with its own haircuts.
enum class Gender { male, female };
/// A flag that a look may carry.
enum class Badge { none, pride, panafrican };

inline constexpr int skin_count = 10;
inline constexpr std::string_view face_mask_texture = "player_skin_mask.png";

constexpr int haircut_count(Gender gender) {
  constexpr int for_men = 5;
  constexpr int for_women = 15;
  return gender == Gender::female ? for_women : for_men;
}

/// As stored, and in the names of buttons and textures. No badge is the empty text.
std::string_view name_of(Gender gender);
std::string_view name_of(Badge badge);

/// Nothing when the player's attribute is absent or holds no whole number.
std::optional<int> read_number_attribute(PlayerHandle player, std::string_view key);

/// The look that a player has chosen. Skins and haircuts count from 1.
struct Appearance {
  Gender gender = Gender::male;
  bool is_dark = false;
  int skin = 1;
  int haircut = 1;
  bool wears_mask = false;
  Badge badge = Badge::none;

  /// From the player's attributes.
  static Appearance of(PlayerHandle player);

  /// "_female" and "_dark", as far as they apply: what the names of textures and nodes end in.
  std::string variant_suffix() const;
  std::string body_texture() const;
  std::string hair_texture() const;
  /// The hair once more, where the model's hat is mapped.
  std::string hat_texture() const;
  /// The whole skin layer of the body.
  std::string skin_layer() const;
  /// What the menu cuts its pictures from: no badge and no hat.
  std::string sample_texture() const;

  std::string hand_node() const { return "player_api:hand" + variant_suffix(); }
  /// The node that shows this body in forms.
  std::string preview_node() const { return "player_skin:character" + variant_suffix(); }
};

}  // namespace terravox
