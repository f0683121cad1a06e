#ifndef ZP_TESTS_FUZZ_FUZZ_SUPPORT_H_
#define ZP_TESTS_FUZZ_FUZZ_SUPPORT_H_

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdlib.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace zp::fuzz {

// A private folder for the files a reader is given, in memory where the
// system has it; made once per process.
inline const std::string& ScratchDir() {
  static const std::string dir = [] {
    const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string pattern = std::string(base) + "/zp-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
      std::abort();
    return pattern + "/";
  }();
  return dir;
}

inline std::string WriteScratch(const std::string& name, const std::uint8_t* data,
                                std::size_t size) {
  const std::string path = ScratchDir() + name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr || std::fwrite(data, 1, size, f) != size)
    std::abort();
  std::fclose(f);
  return path;
}

inline std::vector<std::uint8_t> ReadScratch(const std::string& name) {
  std::ifstream in(ScratchDir() + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A finding: libFuzzer reports the abort with the input that caused it.
inline void Check(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "check failed: %s\n", what);
    std::abort();
  }
}

}  // namespace zp::fuzz

#endif  // ZP_TESTS_FUZZ_FUZZ_SUPPORT_H_
