#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace terravox {

/// A few named numbers, sorted by name. An entry rated 0 is kept: `has` and `rating` are different questions.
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
    for (const Entry& entry : entries) set(entry.name, entry.rating);
  }

  bool has(std::string_view name) const { return find(name) != nullptr; }

  /// 0 when there is no entry.
  Number rating(std::string_view name) const {
    const Entry* entry = find(name);
    return entry ? entry->rating : Number{};
  }

  void set(std::string_view name, Number rating) {
    const auto place = std::ranges::lower_bound(entries_, name, std::less<>{}, &Entry::name);
    if (place != entries_.end() && place->name == name) {
      place->rating = rating;
    } else {
      entries_.insert(place, {std::string(name), rating});
    }
  }

  void erase(std::string_view name) {
    std::erase_if(entries_, [name](const Entry& entry) { return entry.name == name; });
  }

  /// A copy in which the other's ratings overwrite those of the same name.
  [[nodiscard]] Ratings with(const Ratings& other) const {
    Ratings merged = *this;
    for (const Entry& entry : other) merged.set(entry.name, entry.rating);
    return merged;
  }

  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  friend bool operator==(const Ratings&, const Ratings&) = default;

 private:
  const Entry* find(std::string_view name) const {
    for (const Entry& entry : entries_) {
      if (entry.name == name) return &entry;
    }
    return nullptr;
  }

  std::vector<Entry> entries_;
};

/// The groups of an item, with the rating of each.
using GroupRatings = Ratings<int>;

}  // namespace terravox
