#include "core/file_faults.h"

#include <atomic>
#include <cerrno>
#include <csignal>

namespace zp {
namespace {

// The calls are counted on every thread that reads; the faults are set
// while none does.
struct FaultState {
  FileFaults faults;
  std::atomic<long> calls = 0;
  // The call at the kill point runs (a write with half its bytes), then
  // the process dies.
  std::atomic<bool> kill_after_call = false;

  void Reset(const FileFaults& new_faults) {
    faults = new_faults;
    calls = 0;
    kill_after_call = false;
  }
};

FaultState& Seam() {
  static FaultState state;
  return state;
}

[[noreturn]] void Die() {
  std::raise(SIGKILL);
  while (true) {
  }
}

}  // namespace

FileFaults FailingWrites(std::size_t budget, int error, bool lasting) {
  FileFaults faults;
  faults.write_budget = budget;
  faults.write_error = error;
  faults.lasting = lasting;
  return faults;
}

FileFaults FailingCreates(int error) {
  FileFaults faults;
  faults.create_error = error;
  return faults;
}

FileFaults KillAtCall(long call, bool after) {
  FileFaults faults;
  faults.kill_at_call = call;
  faults.kill_after = after;
  return faults;
}

void InjectFileFaults(const FileFaults& faults) {
  Seam().Reset(faults);
}

void ClearFileFaults() {
  Seam().Reset({});
}

int InjectedCreateError() {
  return Seam().faults.create_error;
}

std::size_t AllowedWriteBytes(std::size_t wanted) {
  FileFaults& f = Seam().faults;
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
  FileFaults& f = Seam().faults;
  if (f.write_budget)
    *f.write_budget -= bytes;
}

void BeforeFileCall() {
  FaultState& s = Seam();
  const long call = ++s.calls;
  if (!s.faults.kill_at_call || call != *s.faults.kill_at_call)
    return;
  if (s.faults.kill_after)
    s.kill_after_call = true;
  else
    Die();
}

void AfterFileCall() {
  if (Seam().kill_after_call)
    Die();
}

std::size_t BytesBeforeKill(std::size_t wanted) {
  return Seam().kill_after_call ? wanted / 2 : wanted;
}

long FileCallsMade() {
  return Seam().calls;
}

}  // namespace zp
