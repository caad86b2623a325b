// The reader of a map block's record of nodes, with its writer.

#include <cstdlib>

#include "platform/items/item_table.hpp"
#include "platform/map/blocks/block_records.hpp"
#include "support/errors.hpp"
#include "tests/fuzz/fuzz_game.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace terravox;
  // A table of its own for each input, since a record may name nodes that no mod registers.
  ItemTable items;
  MapBlock block;
  try {
    decode_block_nodes(fuzz_text(data, size), block, items);
  } catch (const StorageError&) {
    return 0;
  }

  // What was read is written as a record that reads back as the same block.
  const std::string written = encode_block_nodes(block, items);
  MapBlock again;
  decode_block_nodes(written, again, items);
  if (encode_block_nodes(again, items) != written) std::abort();
  return 0;
}
