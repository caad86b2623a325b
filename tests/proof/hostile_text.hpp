#pragma once

#include <string_view>

namespace terravox {

/// Texts that a careless reader of a field or a command's parameters trips over.
inline constexpr std::string_view hostile_texts[] = {
    "",           " ",         "0",       "-1",       "1",          "3.9",        "27",       "2147483648",
    "-1e308",     "1e999",     "nan",     "0x10",     "true",       "quit",       "air",      "ignore",
    "unknown",    ":",         "a:b:c",   "]a[b;,\\", "\xff\xfe",   "\xd0",       "a\nb\r\n", "\x1b{#f00",
    "@1 @(2) %s", "{} {0}",    "../../x", "return {", "return {1}", "(1,2,3)",    "1,2",      "1e9,1e9,1e9",
    "CHG:1:1",    "DCL:99:-1", "all",     "here",     "public",     "group:wood",
};

}  // namespace terravox
