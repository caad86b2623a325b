/*
 * Finds the bracketed mode in the system's large page setting and keeps the answer for the life of
 * the process.
 */
#include "support/memory/large_page_setting.hpp"

#include "support/files.hpp"

namespace terravox {

bool takes_large_page_advice(std::string_view setting) {
  const std::size_t open = setting.find('[');
  if (open == std::string_view::npos) return false;
  const std::size_t close = setting.find(']', open);
  if (close == std::string_view::npos) return false;
  // In "always [madvise] never" the brackets are at 7 and 15, so this takes 7 characters from 8.
  const std::string_view mode = setting.substr(open + 1, close - open - 1);
  return mode == "always" || mode == "madvise";
}

bool system_takes_large_page_advice() {
  static const bool is_taken = [] {
    const FileContents setting = read_file("/sys/kernel/mm/transparent_hugepage/enabled");
    return !setting.error && takes_large_page_advice(setting.bytes);
  }();
  return is_taken;
}

}  // namespace terravox
