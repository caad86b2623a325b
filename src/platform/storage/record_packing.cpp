/*
 * Turns a record's bytes into one zstd frame and back, with the same size limit in both
 * directions. Each object reuses its zstd context from record to record, so it serves one thread
 * at a time.
 */
#include "platform/storage/record_packing.hpp"

#include <new>

#include <fmt/format.h>

#include "support/errors.hpp"

namespace terravox {
namespace {

constexpr int compression_level = 1;
/// Keeps a damaged size field from asking for all memory.
constexpr std::size_t max_record_bytes = 256 << 20;

}  // namespace

RecordPacker::RecordPacker() : context_(ZSTD_createCCtx(), ZSTD_freeCCtx) {
  if (!context_) throw std::bad_alloc();
  // Both settings stay on the context for every later frame.
  ZSTD_CCtx_setParameter(context_.get(), ZSTD_c_compressionLevel, compression_level);
  ZSTD_CCtx_setParameter(context_.get(), ZSTD_c_checksumFlag, 1);
}

std::string RecordPacker::pack(std::string_view bytes) {
  if (bytes.size() > max_record_bytes) {
    throw StorageError(fmt::format("A record of {} bytes is too large to store", bytes.size()));
  }

  // The bound is the worst case for this input, so compression cannot run out of room. The buffer
  // keeps its capacity for the next record.
  buffer_.resize(ZSTD_compressBound(bytes.size()));
  const std::size_t size = ZSTD_compress2(context_.get(), buffer_.data(), buffer_.size(), bytes.data(), bytes.size());
  if (ZSTD_isError(size)) throw StorageError(fmt::format("Cannot compress a record: {}", ZSTD_getErrorName(size)));
  return buffer_.substr(0, size);
}

RecordUnpacker::RecordUnpacker() : context_(ZSTD_createDCtx(), ZSTD_freeDCtx) {
  if (!context_) throw std::bad_alloc();
}

std::optional<std::string> RecordUnpacker::unpack(std::string_view frame) {
  // The codes for an unreadable and for a missing size are huge numbers too.
  const auto size = ZSTD_getFrameContentSize(frame.data(), frame.size());
  if (size > max_record_bytes) return std::nullopt;

  std::string bytes(size, '\0');
  // Error codes are huge numbers, so this one comparison catches a failed checksum as well as a
  // wrong length.
  if (ZSTD_decompressDCtx(context_.get(), bytes.data(), size, frame.data(), frame.size()) != size) return std::nullopt;
  return bytes;
}

}  // namespace terravox
