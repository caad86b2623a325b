#pragma once

#include <string>

#include "support/geometry/vec3.hpp"

namespace terravox {

/// How an element of the screen is drawn.
enum class HudKind { picture, icon_bar, text };

/// Counts from 1 for each login; 0 is no element.
using HudId = int;

/// An element drawn over the view of one player.
struct HudElement {
  HudKind hud_kind = HudKind::text;
  std::string label;
  Vec2 hud_anchor;
  Vec2 hud_alignment;
  Vec2 hud_offset;
  Vec2 hud_scale;
  Vec2 hud_icon_size;
  /// The text, or the texture of a picture or a bar.
  std::string hud_text;
  std::string hud_background;
  /// A bar's value, or a text's colour.
  int hud_number = 0;
  int hud_max_value = 0;
  bool hud_autohide_background = false;
  int direction = 0;

  friend bool operator==(const HudElement&, const HudElement&) = default;
};

/// Which of the built-in parts of the screen a player sees.
struct HudVisibility {
  bool show_hotbar = true;
  bool show_health_bar = true;
  bool show_breath_bar = true;
  bool show_wielded_item = true;

  friend bool operator==(HudVisibility, HudVisibility) = default;
};

}  // namespace terravox
