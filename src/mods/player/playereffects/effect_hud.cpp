/*
 * Keeps a line for each effect that found a slot, and the HUD elements that belong to it.
 * `hud_effect` reserves the slot and creates the elements, `hud_update` fills in the countdown,
 * and `remove_effect` and `hud_clear` take elements and record away together. An element id of 0
 * means that there is none, which is how hidden effects pass through the same code.
 */
#include "mods/player/playereffects/effect_hud.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "support/text/numbers.hpp"

namespace terravox {
namespace {

// Slots run from -1 to 10, which puts the lines between 30 above the anchor and 300 below it.
constexpr int last_slot = 10;
constexpr double line_height = 30;
constexpr Vec2 right_edge{1, 0.3};
constexpr Vec2 leftwards{-1, 0};
constexpr int white = 0xFFFFFF;
/// Marks an effect that outlasts death.
constexpr int light_violet = 0xF0BAFF;

HudElement text_element(const std::string& effect_type_id, const PlayerEffectType& type, int slot) {
  return {.hud_kind = HudKind::text,
          .label = "effect_" + effect_type_id,
          .hud_anchor = right_edge,
          .hud_alignment = leftwards,
          .hud_offset = {-5, slot * line_height},
          .hud_scale = {170, 20},
          .hud_number = type.cancel_on_death ? white : light_violet,
          .direction = 1};
}

HudElement icon_element(const std::string& effect_type_id, const PlayerEffectType& type, int slot) {
  return {.hud_kind = HudKind::picture,
          .label = "effect_icon_" + effect_type_id,
          .hud_anchor = right_edge,
          .hud_alignment = leftwards,
          .hud_offset = {-230, slot * line_height},
          .hud_scale = {1, 1},
          .hud_text = type.icon};
}

}  // namespace

void EffectHud::hud_effect(PlayerHandle player, const ActivePlayerEffect& effect, const PlayerEffectType& type) {
  Lines& lines = hudinfos_.of(player);
  Line line{.pos = next_slot(lines), .description = type.description};
  // An effect without a slot gets no record, so the other methods pass it over. It does not move
  // up when a slot becomes free later.
  if (line.pos > last_slot) return;

  if (use_hud && !type.hidden) {
    line.text_id = player.player_hud_show(text_element(effect.effect_type_id, type, line.pos));
    if (!type.icon.empty()) line.icon_id = player.player_hud_show(icon_element(effect.effect_type_id, type, line.pos));
  }
  lines.emplace(effect.effect_id, std::move(line));
}

void EffectHud::hud_update(PlayerHandle player, const RunningEffects& effects, double now) {
  Lines* lines = hudinfos_.find(player);
  if (!use_hud || !lines) return;

  for (auto& [effect_id, line] : *lines) {
    const ActivePlayerEffect* effect = find_entry(effects, effect_id);
    // A line can be ahead of its effect: `PlayerEffects::start_effect` adds the line and updates
    // the HUD before it stores the effect.
    if (!effect || line.text_id == 0) continue;

    Countdown countdown{.seconds = effect->seconds_to_go(now)};
    if (effect->repeats()) countdown.repetitions = effect->time_left;
    // Stores the new countdown and compares the old one with it, so an element is updated only
    // when its numbers change. `shown` starts empty and equals no countdown, so the first text
    // always goes out.
    if (std::exchange(line.shown, countdown) == countdown) continue;

    const std::string text = line_text(line, countdown);
    player.player_hud_update(line.text_id, [&](HudElement& element) { element.hud_text = text; });
  }
}

void EffectHud::remove_effect(PlayerHandle player, PlayerEffectId effect_id) {
  Lines* lines = hudinfos_.find(player);
  if (!lines) return;
  if (const auto entry = lines->extract(effect_id)) remove_elements(player, entry.mapped());
}

void EffectHud::hud_clear(PlayerHandle player) {
  for (const auto& [effect_id, line] : hudinfos_.of(player)) remove_elements(player, line);
  hudinfos_.forget(player);
}

/// The list grows upwards as far as slot -1, and from then on downwards. Gaps inside it stay empty.
int EffectHud::next_slot(const Lines& lines) {
  // Four effects in a row get 0, -1, 1 and 2. If the first two then end, the top is 1 and the next
  // effect gets 0 again.
  if (lines.empty()) return 0;

  const auto [top, bottom] = std::ranges::minmax_element(lines, {}, [](const auto& entry) { return entry.second.pos; });
  return top->second.pos >= 0 ? top->second.pos - 1 : bottom->second.pos + 1;
}

void EffectHud::remove_elements(PlayerHandle player, const Line& line) {
  if (line.text_id != 0) player.player_hud_remove(line.text_id);
  if (line.icon_id != 0) player.player_hud_remove(line.icon_id);
}

std::string EffectHud::line_text(const Line& line, const Countdown& countdown) const {
  const std::string repetitions = countdown.repetitions ? number_to_text(*countdown.repetitions) + " / " : "";
  return fmt::format("{} ({}{} {})", line.description, repetitions, number_to_text(countdown.seconds), seconds_unit_);
}

}  // namespace terravox
