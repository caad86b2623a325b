#pragma once

#include <cstdint>
#include <iterator>

namespace terravox {

/// Scrambles a number so that near inputs give unrelated outputs: for deriving seeds and hashing positions.
constexpr std::uint64_t scramble(std::uint64_t number) {
  number = (number ^ (number >> 30)) * 0xbf58476d1ce4e5b9;
  number = (number ^ (number >> 27)) * 0x94d049bb133111eb;
  return number ^ (number >> 31);
}

/// A small generator that gives the same draws for a seed on every machine, which the standard distributions do not.
class SeededRandom {
 public:
  constexpr explicit SeededRandom(std::uint64_t seed) : state_(scramble(seed)) {}

  constexpr std::uint64_t next_bits() {
    state_ += 0x9e3779b97f4a7c15;
    return scramble(state_);
  }

  /// Uniform, both ends included. An empty range gives `lowest`.
  constexpr int random_int_between(int lowest, int highest) {
    if (highest <= lowest) return lowest;
    const auto count = static_cast<std::uint64_t>(std::int64_t{highest} - lowest + 1);
    return static_cast<int>(lowest + static_cast<std::int64_t>((next_bits() >> 32) * count >> 32));
  }

  /// Uniform from 0 up to but excluding 1.
  constexpr double fraction() { return static_cast<double>(next_bits() >> 11) * 0x1p-53; }

  constexpr bool one_in(int chance) { return random_int_between(1, chance) == 1; }
  constexpr bool percent_chance(int percent) { return random_int_between(1, 100) <= percent; }

  /// The choices must not be empty.
  constexpr const auto& pick(const auto& choices) {
    return choices[random_int_between(0, static_cast<int>(std::size(choices)) - 1)];
  }

 private:
  std::uint64_t state_;
};

constexpr SeededRandom make_seeded_random(std::uint64_t seed) {
  return SeededRandom(seed);
}

}  // namespace terravox
