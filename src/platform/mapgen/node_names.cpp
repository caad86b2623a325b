/*
 * Turns node names and group terms into content ids: either one optional id, or a table indexed by
 * id that can be read without the item table.
 */
#include "platform/mapgen/node_names.hpp"

#include "platform/items/item_table.hpp"
#include "platform/items/node_matcher.hpp"

namespace terravox {

std::optional<ContentId> registered_node(const ItemTable& items, std::string_view name) {
  const ItemType* type = items.find(name);
  if (!type || !type->resolved->node) return std::nullopt;
  return type->resolved->content_id;
}

ContentSet::ContentSet(ItemTable& items, const std::vector<std::string>& terms) {
  for (const std::string& term : terms) {
    if (!term.starts_with("group:")) {
      insert(items.content_id_of(term));
      continue;
    }
    for (const ItemType* type : items.registered_types()) {
      // Groups are settled here, so a type registered later is missing from the set.
      if (type->node && matches_term(items, *type, term)) insert(type->content_id);
    }
  }
}

void ContentSet::insert(ContentId id) {
  // Id 7 in an empty set makes eight entries, and the seven below it read as absent.
  if (id >= members_.size()) members_.resize(id + 1);
  members_[id] = 1;
}

}  // namespace terravox
