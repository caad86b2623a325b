#pragma once

#include <string>

#include <gtest/gtest.h>

#include "support/name_map.hpp"

namespace terravox {

/// Expects that no item is more in number after than before, and that none is fewer by more than it may lose.
inline void expect_nothing_made_or_lost(const NameMap<int>& before, const NameMap<int>& after,
                                        const NameMap<int>& may_lose) {
  const auto count_of = [](const NameMap<int>& counts, const std::string& item) {
    const auto found = counts.find(item);
    return found == counts.end() ? 0 : found->second;
  };
  for (const auto& [item, count] : after) EXPECT_LE(count, count_of(before, item)) << item << " was made";
  for (const auto& [item, count] : before) {
    EXPECT_GE(count_of(after, item), count - count_of(may_lose, item)) << item << " was lost";
  }
}

}  // namespace terravox
