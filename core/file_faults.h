#ifndef ZP_CORE_FILE_FAULTS_H_
#define ZP_CORE_FILE_FAULTS_H_

#include <cstddef>
#include <optional>

namespace zp {

// Faults that tests inject into the file layer, to prove that a failing
// disk never costs the user's data. Nothing is injected unless a test asks;
// the program itself never does.
struct FileFaults {
  // Bytes the file layer may still write. The write that would go past them
  // writes what fits and then fails with write_error; a transient fault
  // lets every later write succeed again, a lasting one (a full disk) fails
  // them all.
  std::optional<std::size_t> write_budget;
  int write_error = 0;
  bool lasting = false;
  // Creating or opening a file for writing fails with this errno (a
  // read-only folder); 0 for none.
  int create_error = 0;
};

void InjectFileFaults(const FileFaults& faults);
void ClearFileFaults();

// For the file layer: the errno a create must fail with (0 = none), and
// how many of `wanted` bytes a write may pass (throwing the injected error
// when none).
int InjectedCreateError();
std::size_t AllowedWriteBytes(std::size_t wanted);
// Books the bytes a write passed against the budget.
void CountWrittenBytes(std::size_t bytes);

}  // namespace zp

#endif  // ZP_CORE_FILE_FAULTS_H_
