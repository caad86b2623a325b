/*
 * Holds each opened store beside a copy of its last saved state, so that `save` writes only those
 * that differ.
 */
#include "platform/storage/mod_stores.hpp"

#include "platform/server/mod_roster.hpp"
#include "platform/storage/world_store.hpp"
#include "support/errors.hpp"
#include "support/records/bytes.hpp"

namespace terravox {

ModStore& ModStores::open_mod_store() {
  const std::optional<ModName> mod = mods_.loading_mod_name();
  if (!mod) throw ModError("A mod store can only be opened while its mod is loading");
  // Reading the world again would miss changes that are not saved yet.
  if (OpenStore* open = find_entry(open_stores_, *mod)) return open->current;

  const auto decode = [](std::string_view bytes) {
    ByteReader reader(bytes);
    return ModStore::read_from(reader);
  };
  const ModStore saved = store_.read_decoded(RecordKind::mod_store, *mod, decode).value_or(ModStore{});
  // Both copies start equal, so an untouched store is not written.
  return open_stores_.emplace(*mod, OpenStore{.current = saved, .saved = saved}).first->second.current;
}

void ModStores::save() {
  for (auto& [mod, open] : open_stores_) {
    if (open.current == open.saved) continue;

    ByteWriter writer;
    open.current.write_to(writer);
    store_.write(RecordKind::mod_store, mod, writer.take());
    // Follows the write, so a store whose write throws still counts as changed.
    open.saved = open.current;
  }
}

}  // namespace terravox
