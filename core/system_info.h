#ifndef ZP_CORE_SYSTEM_INFO_H_
#define ZP_CORE_SYSTEM_INFO_H_

#include <optional>
#include <string_view>

namespace zp {

// The memory available to new programs, in bytes: MemAvailable of
// /proc/meminfo, or the free RAM the kernel reports when that is missing.
long long FreeMemoryBytes();

// The processors this process may run on (its affinity), at least 1.
int UsableCores();

// The MemAvailable line of a /proc/meminfo text in bytes; nothing when the
// text has no such line.
std::optional<long long> ParseMemAvailable(std::string_view meminfo);

}  // namespace zp

#endif  // ZP_CORE_SYSTEM_INFO_H_
