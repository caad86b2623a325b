#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <zstd.h>

namespace terravox {

/// Compresses each record into a zstd frame that carries its size and a checksum.
class RecordPacker {
 public:
  RecordPacker();

  /// Throws `StorageError` for a record so large that it would not be unpacked again.
  std::string pack(std::string_view bytes);

 private:
  std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context_;
  std::string buffer_;
};

/// Reads the frames that `RecordPacker` writes, and tells a damaged one apart.
class RecordUnpacker {
 public:
  RecordUnpacker();

  /// Nothing for a damaged frame.
  std::optional<std::string> unpack(std::string_view frame);

 private:
  std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context_;
};

}  // namespace terravox
