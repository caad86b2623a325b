#pragma once

namespace terravox {

/// Where a call was written, for messages that point a mod's author at it: as a default argument, `CallSite::here()`
/// gives the caller's place. It stands in for std::source_location, which clang 14 cannot build with libstdc++ 12.
struct CallSite {
  const char* file_name = "";
  int line = 0;

  static constexpr CallSite here(const char* file_name = __builtin_FILE(), int line = __builtin_LINE()) {
    return {file_name, line};
  }
};

}  // namespace terravox
