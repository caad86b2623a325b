/*
 * Appends each record to one shared writer and notes its start and size, so that `encode` can copy
 * out just that part.
 */
#include "platform/storage/byte_batch.hpp"

namespace terravox {

std::size_t ByteBatch::add(FunctionRef<void(ByteWriter&)> write) {
  const std::size_t start = writer_.view().size();
  write(writer_);
  records_.push_back({start, writer_.view().size() - start});
  return records_.size() - 1;
}

void ByteBatch::clear() {
  writer_.clear();
  records_.clear();
}

std::string ByteBatch::encode(std::size_t place) const {
  return std::string(writer_.view().substr(records_[place].start, records_[place].size));
}

}  // namespace terravox
