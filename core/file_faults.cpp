#include "core/file_faults.h"

#include <cerrno>

namespace zp {
namespace {

FileFaults& Faults() {
  static FileFaults faults;
  return faults;
}

}  // namespace

void InjectFileFaults(const FileFaults& faults) {
  Faults() = faults;
}

void ClearFileFaults() {
  Faults() = {};
}

int InjectedCreateError() {
  return Faults().create_error;
}

std::size_t AllowedWriteBytes(std::size_t wanted) {
  FileFaults& f = Faults();
  if (!f.write_budget || wanted <= *f.write_budget)
    return wanted;
  if (*f.write_budget > 0)
    return *f.write_budget;
  errno = f.write_error;
  if (!f.lasting)
    f.write_budget.reset();
  return 0;
}

void CountWrittenBytes(std::size_t bytes) {
  FileFaults& f = Faults();
  if (f.write_budget)
    *f.write_budget -= bytes;
}

}  // namespace zp
