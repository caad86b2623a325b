#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/items/node_type_def.hpp"
#include "platform/map/block_cells.hpp"

namespace terravox {

/// A node's first byte: the light by day in the low four bits, and by night in the high four.
/// Every rule treats the two banks side by side, so that one walk through the map serves both.
struct LightByte {
  static constexpr unsigned day_bank = 0x0F;
  static constexpr unsigned night_bank = 0xF0;
  static constexpr unsigned night_unit = 0x10;

  unsigned bits = 0;

  static constexpr LightByte of(unsigned day, unsigned night) { return {day | night * night_unit}; }

  constexpr unsigned day() const { return bits & day_bank; }
  constexpr unsigned night() const { return bits / night_unit; }
  constexpr bool is_dark() const { return bits == 0; }
  constexpr bool is_sunlit() const { return day() == sunlight_level; }

  /// One node further from its source.
  constexpr LightByte dimmed() const { return {bits - (day() != 0 ? 1 : 0) - (night() != 0 ? night_unit : 0)}; }
  constexpr LightByte with_sunlight() const { return {bits | day_bank}; }
  constexpr LightByte without_sunlight() const { return {is_sunlit() ? bits - 1 : bits}; }

  /// A mask of the banks in which this light is the brighter one.
  constexpr unsigned banks_above(LightByte other) const {
    return (day() > other.day() ? day_bank : 0) | (night() > other.night() ? night_bank : 0);
  }
  constexpr LightByte only(unsigned banks) const { return {bits & banks}; }
  constexpr LightByte without(unsigned banks) const { return {bits & ~banks}; }

  friend constexpr bool operator==(LightByte, LightByte) = default;
};

constexpr LightByte brightest(LightByte a, LightByte b) {
  return {std::max(a.day(), b.day()) | std::max(a.bits & LightByte::night_bank, b.bits & LightByte::night_bank)};
}

/// Whether light enters the node. The first byte of any other node is kept at 0.
constexpr bool conducts_light(const NodeTraits& traits) {
  return traits.stores_light || traits.passes_sunlight;
}

constexpr LightByte own_glow(const NodeTraits& traits) {
  const unsigned level = std::min<unsigned>(traits.light_emission, LIGHT_LEVEL_MAX);
  return LightByte::of(level, level);
}

/// The light that a node's neighbours see in it. The byte of a node that conducts includes its own glow.
constexpr LightByte shining_light(NodeCell cell, const NodeTraits& traits) {
  return conducts_light(traits) ? LightByte{cell.param1} : own_glow(traits);
}

/// What a node receives from a neighbour. Only sunlight that goes straight down loses nothing.
constexpr LightByte light_received(LightByte neighbor, bool from_above, const NodeTraits& receiver) {
  const bool stays_sunlight = from_above && neighbor.is_sunlit() && receiver.passes_sunlight;
  return stays_sunlight ? neighbor.dimmed().with_sunlight() : neighbor.dimmed();
}

}  // namespace terravox
