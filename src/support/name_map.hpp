#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace terravox {

/// Sorted, so that walking it is reproducible, and searchable by `std::string_view`.
template <typename Mapped>
using NameMap = std::map<std::string, Mapped, std::less<>>;

/// Sorted, and searchable by `std::string_view`.
using NameSet = std::set<std::string, std::less<>>;

/// The entry under a key, or null.
auto* find_entry(auto& map, const auto& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

template <typename Mapped>
void erase_entry(NameMap<Mapped>& map, std::string_view name) {
  if (const auto found = map.find(name); found != map.end()) map.erase(found);
}

}  // namespace terravox
