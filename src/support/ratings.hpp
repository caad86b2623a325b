#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "support/shared_value.hpp"

namespace terravox {

/// A few named numbers, sorted by name. An entry rated 0 is kept: `has` and `rating` are different questions.
/// Copies share the entries until one of them changes, since definitions copy their groups far more often than they
/// change them.
template <typename Number>
class Ratings {
 public:
  struct Entry {
    std::string name;
    Number rating;

    friend bool operator==(const Entry&, const Entry&) = default;
  };

  Ratings() = default;
  Ratings(std::initializer_list<Entry> entries) {
    if (entries.size() != 0) own_entries().reserve(entries.size());
    for (const Entry& entry : entries) set(entry.name, entry.rating);
  }

  bool has(std::string_view name) const { return find(name) != nullptr; }

  /// 0 when there is no entry.
  Number rating(std::string_view name) const {
    const Entry* entry = find(name);
    return entry ? entry->rating : Number{};
  }

  void set(std::string_view name, Number rating) {
    std::vector<Entry>& entries = own_entries();
    const auto place = std::ranges::lower_bound(entries, name, std::less<>{}, &Entry::name);
    if (place != entries.end() && place->name == name) {
      place->rating = rating;
    } else {
      entries.insert(place, {std::string(name), rating});
    }
  }

  void erase(std::string_view name) {
    if (has(name)) std::erase_if(own_entries(), [name](const Entry& entry) { return entry.name == name; });
  }

  /// A copy in which the other's ratings overwrite those of the same name.
  [[nodiscard]] Ratings with(const Ratings& other) const {
    if (other.empty()) return *this;

    Ratings merged;
    std::vector<Entry>& entries = merged.own_entries();
    entries.reserve(static_cast<std::size_t>(std::ranges::distance(*this) + std::ranges::distance(other)));
    entries.assign(begin(), end());
    for (const Entry& entry : other) merged.set(entry.name, entry.rating);
    return merged;
  }

  bool empty() const { return begin() == end(); }
  /// Without entries, both are the same value-initialised iterator.
  auto begin() const { return entries_ ? entries_->begin() : Iterator{}; }
  auto end() const { return entries_ ? entries_->end() : Iterator{}; }

  friend bool operator==(const Ratings& first, const Ratings& second) { return std::ranges::equal(first, second); }

 private:
  using Iterator = typename std::vector<Entry>::const_iterator;

  const Entry* find(std::string_view name) const {
    for (const Entry& entry : *this) {
      if (entry.name == name) return &entry;
    }
    return nullptr;
  }

  std::vector<Entry>& own_entries() {
    if (!entries_) entries_ = std::vector<Entry>{};
    return *entries_;
  }

  SharedValue<std::vector<Entry>> entries_;
};

/// The groups of an item, with the rating of each.
using GroupRatings = Ratings<int>;

}  // namespace terravox
