/*
 * Holds environment variables and the name of the operating system, either as given or as copied
 * once from the running process.
 */
#include "platform/server/environment.hpp"

#include <sys/utsname.h>
#include <unistd.h>

namespace terravox {

Environment::Environment(NameMap<std::string> variables, std::string os_platform_name)
    : variables_(std::move(variables)), os_platform_name_(std::move(os_platform_name)) {}

Environment Environment::of_this_process() {
  NameMap<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view assignment = *entry;
    const std::size_t equals = assignment.find('=');
    // Splits at the first "=", so `A=b=c` gives `A` the value `b=c`. An entry without one is
    // skipped.
    if (equals != std::string_view::npos)
      variables.emplace(assignment.substr(0, equals), assignment.substr(equals + 1));
  }

  // Zeroed first, so `sysname` is a terminated string even if `uname` fails.
  utsname system{};
  uname(&system);
  return Environment(std::move(variables), system.sysname);
}

// The view points into the stored value, so it must not outlive this object.
std::optional<std::string_view> Environment::variable(std::string_view name) const {
  const std::string* value = find_entry(variables_, name);
  return value ? std::optional<std::string_view>(*value) : std::nullopt;
}

}  // namespace terravox
