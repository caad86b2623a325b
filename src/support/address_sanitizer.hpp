#pragma once

namespace terravox {

/// Whether this build runs under the address sanitizer, whose checks a pool of reused memory would blind: such pools
/// then hand out allocations of their own.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool is_address_sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool is_address_sanitized = true;
#else
inline constexpr bool is_address_sanitized = false;
#endif
#else
inline constexpr bool is_address_sanitized = false;
#endif

}  // namespace terravox
