#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

namespace terravox {

/// Sorts a range that is mostly in order already, such as lists appended to in order a batch at a time: it finds the
/// runs that are in order and merges neighbouring runs until one is left. That costs a pass for each doubling of the
/// runs' length, where a sort of the whole range costs a pass for each doubling of its size.
template <std::random_access_iterator Iterator>
void sort_runs(Iterator first, Iterator last) {
  if (last - first < 2) return;

  std::vector<Iterator> bounds{first};
  for (Iterator next = first + 1; next != last; ++next) {
    if (*next < *(next - 1)) bounds.push_back(next);
  }
  bounds.push_back(last);

  std::vector<Iterator> merged;
  while (bounds.size() > 2) {
    merged.assign(1, first);
    std::size_t run = 0;
    for (; run + 2 < bounds.size(); run += 2) {
      std::inplace_merge(bounds[run], bounds[run + 1], bounds[run + 2]);
      merged.push_back(bounds[run + 2]);
    }
    // An odd run out waits for the next round.
    if (run + 1 < bounds.size()) merged.push_back(last);
    std::swap(bounds, merged);
  }
}

}  // namespace terravox
