#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "support/errors.hpp"
#include "support/name_map.hpp"
#include "support/records/value_text.hpp"

namespace terravox {

/// The pages of one side, by name and in the order they were registered. They never move and are never removed.
/// A `Page` has a `name`, a `get`, and a `take_over` that copies what another definition sets.
template <typename Page>
class PageRegistry {
 public:
  void register_page(std::string_view name, Page page) {
    if (name.empty()) throw ModError("Invalid pagedeck page. Requires a name");
    if (!page.get) throw ModError("Invalid pagedeck page. Def requires a get function.");
    if (find(name)) throw ModError("Attempt to register already registered pagedeck page " + describe_value(name));

    page.name = name;
    by_name_.emplace(name, &pages_.emplace_back(std::move(page)));
  }

  void override_page(std::string_view name, Page changes) {
    if (name.empty()) throw ModError("Invalid pagedeck page override. Requires a name");
    Page* const* page = find_entry(by_name_, name);
    if (!page) throw ModError("Attempt to override pagedeck page " + describe_value(name) + " which does not exist.");

    (*page)->take_over(std::move(changes));
  }

  const Page* find(std::string_view name) const {
    Page* const* page = find_entry(by_name_, name);
    return page ? *page : nullptr;
  }

  const std::deque<Page>& pages_unordered() const { return pages_; }

 private:
  std::deque<Page> pages_;
  NameMap<Page*> by_name_;
};

}  // namespace terravox
