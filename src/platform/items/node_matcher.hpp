#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/items/type_cache.hpp"

namespace terravox {

/// The groups of a term such as "group:a,b", as views into it; none for a name.
std::vector<std::string_view> groups_of_term(std::string_view term);
/// A rating of 0 does not count.
bool is_rated_in_all(const ItemType& type, std::span<const std::string_view> groups);

/// Whether the type is what a term names: a name (aliases resolve), or "group:a,b" for a rating in each group.
bool matches_term(const ItemTable& items, const ItemType& type, std::string_view term);

/// A list of such terms, compiled so that a test is one array read. It takes in nodes that are registered later.
/// Make it once and keep it: the first test of each type is the slow one.
class NodeMatcher {
 public:
  NodeMatcher(const ItemTable& items, std::vector<std::string> terms);

  bool matches(const ItemType& type) const { return verdicts_.of(type); }
  bool matches(Node node) const { return matches(*node.type); }
  /// The same for a stored cell's content, without going through its type: what a scan of a block tests.
  bool matches(ContentId content) const {
    if (content_revision_ == items_->revision() && content < by_content_.size() && by_content_[content] != unknown) {
      return by_content_[content] == yes;
    }
    return judge_and_keep(content);
  }

 private:
  enum Verdict : std::uint8_t { unknown, no, yes };

  bool judge_and_keep(ContentId content) const;

  const ItemTable* items_;
  TypeCache<bool> verdicts_;
  mutable std::vector<Verdict> by_content_;
  mutable std::uint64_t content_revision_ = 0;
};

}  // namespace terravox
