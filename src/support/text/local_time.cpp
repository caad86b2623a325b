/*
 * Breaks the moment into calendar fields of the local time zone, then prints them through a stream
 * fixed to the classic locale, whatever the global one.
 */
#include "support/text/local_time.hpp"

#include <array>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

namespace terravox {

std::string local_time_text(std::int64_t seconds, std::string_view format) {
  const std::time_t moment = static_cast<std::time_t>(seconds);
  std::tm parts{};
  localtime_r(&moment, &parts);
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << std::put_time(&parts, std::string(format).c_str());
  return std::move(text).str();
}

}  // namespace terravox
