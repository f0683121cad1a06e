#include "core/system_info.h"

#include <algorithm>
#include <charconv>
#include <sched.h>
#include <string>
#include <sys/sysinfo.h>
#include <thread>

#include "core/file_access.h"

namespace zp {

int UsableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) == 0)
    return std::max(1, CPU_COUNT(&set));
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

std::optional<long long> ParseMemAvailable(std::string_view meminfo) {
  constexpr std::string_view kKey = "MemAvailable:";
  std::size_t pos = 0;
  while (pos < meminfo.size()) {
    const std::size_t end = meminfo.find('\n', pos);
    std::string_view line = meminfo.substr(pos, end - pos);
    pos = end == std::string_view::npos ? meminfo.size() : end + 1;
    if (line.substr(0, kKey.size()) != kKey)
      continue;
    line.remove_prefix(kKey.size());
    const std::size_t digits = line.find_first_not_of(' ');
    if (digits == std::string_view::npos)
      return std::nullopt;
    long long kib = 0;
    const auto [next, error] =
        std::from_chars(line.data() + digits, line.data() + line.size(), kib);
    if (error != std::errc{})
      return std::nullopt;
    (void)next;
    return kib * 1024;
  }
  return std::nullopt;
}

long long FreeMemoryBytes() {
  if (const auto bytes = ParseMemAvailable(ReadFileOrNothing("/proc/meminfo")))
    return *bytes;
  struct sysinfo info {};
  if (sysinfo(&info) != 0)
    return 0;
  return static_cast<long long>(info.freeram) * info.mem_unit;
}

}  // namespace zp
