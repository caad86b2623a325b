#pragma once

#include <vector>

#include "support/random.hpp"

namespace terravox {

/// Draws that many elements one at a time, each from those still left, and gives them in the order drawn. The list
/// is used up. It must hold at least that many.
template <typename Element>
std::vector<Element> random_sample(SeededRandom& random, std::vector<Element>& from, int count) {
  std::vector<Element> drawn;
  for (int draw = 0; draw < count; ++draw) {
    const int index = random.random_int_between(1, static_cast<int>(from.size())) - 1;
    drawn.push_back(std::move(from[index]));
    from.erase(from.begin() + index);
  }
  return drawn;
}

}  // namespace terravox
