/*
 * Turns a player's stored attributes into an Appearance and derives the texture names from it.
 * Appearance::of reads the attributes, with a default for each one that is absent. The texture
 * methods then build on one another, from variant_suffix through body and hair up to skin_layer
 * for the worn body and sample_texture for menu pictures.
 */
#include "mods/player/player_skin/appearance.hpp"

#include <fmt/format.h>

#include "support/text/numbers.hpp"

namespace terravox {
namespace {

std::string_view gender_suffix(Gender gender) {
  return gender == Gender::female ? "_female" : "";
}

Badge read_badge(PlayerHandle player) {
  const std::optional<std::string> stored = player.player_attr_read("badge");
  for (const Badge badge : {Badge::pride, Badge::panafrican}) {
    // An absent attribute equals neither name, so it ends as no badge, as does an unknown text.
    if (stored == name_of(badge)) return badge;
  }
  return Badge::none;
}

std::string masked_body(const Appearance& look) {
  return look.wears_mask ? fmt::format("{}^{}", look.body_texture(), face_mask_texture) : look.body_texture();
}

}  // namespace

std::string_view name_of(Gender gender) {
  return gender == Gender::female ? "female" : "male";
}

std::string_view name_of(Badge badge) {
  if (badge == Badge::none) return {};
  return badge == Badge::pride ? "pride" : "panafrican";
}

std::optional<int> read_number_attribute(PlayerHandle player, std::string_view key) {
  return parse_integer(player.player_attr_read(key).value_or(""));
}

Appearance Appearance::of(PlayerHandle player) {
  return {.gender = player.player_attr_read("gender") == name_of(Gender::female) ? Gender::female : Gender::male,
          .is_dark = player.player_attr_read("color") == "yes",
          .skin = read_number_attribute(player, "skin").value_or(1),
          .haircut = read_number_attribute(player, "haircut").value_or(1),
          .wears_mask = player.player_attr_read("virus_mask") == "yes",
          .badge = read_badge(player)};
}

std::string Appearance::variant_suffix() const {
  // A dark female body gives "_female_dark"; the order is part of the texture names.
  return fmt::format("{}{}", gender_suffix(gender), is_dark ? "_dark" : "");
}

std::string Appearance::body_texture() const {
  return fmt::format("character{}_{}.png", variant_suffix(), skin);
}

std::string Appearance::hair_texture() const {
  // Takes the gender's suffix alone, so dark and light bodies share their haircuts.
  return fmt::format("player_haircut{}_{}.png", gender_suffix(gender), haircut);
}

std::string Appearance::hat_texture() const {
  // Shifts the hair by 64 pixels into the right half of the 128 pixel wide canvas before masking
  // it.
  return fmt::format("([combine:128x64:64,0={}^[mask:player_haircut_mask.png)", hair_texture());
}

std::string Appearance::skin_layer() const {
  // Later textures cover earlier ones: body, face mask, badge, hair, hat.
  std::string layer = masked_body(*this);
  if (badge != Badge::none) layer += fmt::format("^player_skin_badge_{}.png", name_of(badge));
  return fmt::format("{}^{}^{}", layer, hair_texture(), hat_texture());
}

std::string Appearance::sample_texture() const {
  return fmt::format("({}^{})", masked_body(*this), hair_texture());
}

}  // namespace terravox
