/*
 * Decides whether a type fits at least one term of a list, and remembers the verdict by content
 * id. A test that finds no verdict goes through `judge_and_keep`, which drops verdicts of an older
 * table revision, asks the type cache and stores the answer. A `Scan` reads the same array through
 * a raw pointer, so it fetches pointer and size again after each judgement.
 */
#include "platform/items/node_matcher.hpp"

#include <algorithm>

#include "support/text/text.hpp"

namespace terravox {

std::vector<std::string_view> groups_of_term(std::string_view term) {
  constexpr std::string_view prefix = "group:";
  if (!term.starts_with(prefix)) return {};
  return split_text(term.substr(prefix.size()), ',');
}

bool is_rated_in_all(const ItemType& type, std::span<const std::string_view> groups) {
  return std::ranges::all_of(groups, [&](std::string_view group) { return type.rating(group) != 0; });
}

bool matches_term(const ItemTable& items, const ItemType& type, std::string_view term) {
  // The check for emptiness matters: `is_rated_in_all` is true for an empty list.
  if (const auto groups = groups_of_term(term); !groups.empty()) return is_rated_in_all(*type.resolved, groups);

  const ItemType* named = items.find(term);
  return named && named->resolved == type.resolved;
}

NodeMatcher::NodeMatcher(const ItemTable& items, std::vector<std::string> terms)
    : items_(&items), verdicts_(items, [&items, terms = std::move(terms)](const ItemType& type) {
        return std::ranges::any_of(terms, [&](const std::string& term) { return matches_term(items, type, term); });
      }) {}

NodeMatcher::Scan::Scan(const NodeMatcher& matcher) : matcher_(&matcher) {
  matcher.follow_revision();
  verdicts_ = matcher.by_content_.data();
  size_ = matcher.by_content_.size();
}

bool NodeMatcher::Scan::judge(ContentId content) {
  const bool verdict = matcher_->judge_and_keep(content);
  verdicts_ = matcher_->by_content_.data();
  size_ = matcher_->by_content_.size();
  return verdict;
}

void NodeMatcher::follow_revision() const {
  if (content_revision_ == items_->revision()) return;
  by_content_.clear();
  content_revision_ = items_->revision();
}

bool NodeMatcher::judge_and_keep(ContentId content) const {
  follow_revision();
  const bool verdict = matches(items_->type_of(content));
  // Content 300 in an array of 10 grows it to 301, with the gap left `unknown`. The sum is an int,
  // so 65535 does not wrap to 0.
  if (content >= by_content_.size()) by_content_.resize(content + 1, unknown);
  by_content_[content] = verdict ? yes : no;
  return verdict;
}

}  // namespace terravox
