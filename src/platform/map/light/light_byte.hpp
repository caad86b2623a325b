#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/items/definitions/node_type_def.hpp"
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

/// What the rules of light need of a node type, in one byte, so that a walk through the map finds it beside the light.
class LightKind {
 public:
  /// A node that light does not enter, and that does not glow.
  constexpr LightKind() = default;
  static constexpr LightKind of(const NodeTraits& traits) {
    const unsigned glow = std::min<unsigned>(traits.light_emission, LIGHT_LEVEL_MAX);
    return LightKind(glow | (traits.stores_light || traits.passes_sunlight ? conducts_bit : 0) |
                     (traits.passes_sunlight ? passes_sunlight_bit : 0));
  }

  /// Whether light enters the node. The first byte of any other node is kept at 0.
  constexpr bool conducts() const { return (bits_ & conducts_bit) != 0; }
  constexpr bool passes_sunlight() const { return (bits_ & passes_sunlight_bit) != 0; }
  constexpr LightByte glow() const { return LightByte::of(bits_ & glow_bits, bits_ & glow_bits); }
  constexpr bool glows() const { return (bits_ & glow_bits) != 0; }

  friend constexpr bool operator==(LightKind, LightKind) = default;

 private:
  static constexpr std::uint8_t glow_bits = 0x0F;
  static constexpr std::uint8_t conducts_bit = 0x10;
  static constexpr std::uint8_t passes_sunlight_bit = 0x20;

  constexpr explicit LightKind(unsigned bits) : bits_(static_cast<std::uint8_t>(bits)) {}

  std::uint8_t bits_ = 0;
};

constexpr bool conducts_light(const NodeTraits& traits) {
  return LightKind::of(traits).conducts();
}

constexpr LightByte own_glow(const NodeTraits& traits) {
  return LightKind::of(traits).glow();
}

/// The light that a node's neighbours see in it, from its first byte. That of a node that conducts includes its own
/// glow.
constexpr LightByte shining_light(LightByte stored, LightKind kind) {
  return kind.conducts() ? stored : kind.glow();
}

constexpr LightByte shining_light(NodeCell cell, const NodeTraits& traits) {
  return shining_light(LightByte{cell.param1}, LightKind::of(traits));
}

/// What a node receives from a neighbour. Only sunlight that goes straight down loses nothing.
constexpr LightByte light_received(LightByte neighbor, bool from_above, LightKind receiver) {
  const bool stays_sunlight = from_above && neighbor.is_sunlit() && receiver.passes_sunlight();
  return stays_sunlight ? neighbor.dimmed().with_sunlight() : neighbor.dimmed();
}

constexpr LightByte light_received(LightByte neighbor, bool from_above, const NodeTraits& receiver) {
  return light_received(neighbor, from_above, LightKind::of(receiver));
}

}  // namespace terravox
