// The readers of a map block's record of contents (metadata with inventories, timers, stored entities) and of the
// record of the entities that were active, with their writers.

#include <cstdlib>

#include "platform/items/item_table.hpp"
#include "platform/map/blocks/block_records.hpp"
#include "support/errors.hpp"
#include "tests/fuzz/fuzz_game.hpp"

namespace terravox {
namespace {

void check_contents(std::string_view bytes) {
  // A table of its own for each input, since a record may name items that no mod registers.
  ItemTable items;
  MapBlock block;
  try {
    decode_block_contents(bytes, block, items);
  } catch (const StorageError&) {
    return;
  }

  // What was read is written as a record that reads back as the same block.
  const std::string written = encode_block_contents(block);
  MapBlock again;
  decode_block_contents(written, again, items);
  if (encode_block_contents(again) != written) std::abort();
}

void check_active_entities(std::string_view bytes) {
  std::vector<StoredEntity> entities;
  try {
    entities = decode_entities(bytes);
  } catch (const StorageError&) {
    return;
  }

  const std::string written = encode_entities(entities);
  if (encode_entities(decode_entities(written)) != written) std::abort();
}

}  // namespace
}  // namespace terravox

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace terravox;
  const FuzzChoice input = fuzz_choice(data, size);
  if (input.of(2) == 0) {
    check_contents(input.rest);
  } else {
    check_active_entities(input.rest);
  }
  return 0;
}
