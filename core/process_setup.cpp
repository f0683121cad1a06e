#include "core/process_setup.h"

#include <atomic>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <pthread.h>
#include <unistd.h>

namespace zp {
namespace {

constexpr const char* kFallbackLocale = "C.UTF-8";
// A terminal emulator may name the locale to use instead of the
// environment's; the window system follows it.
constexpr const char* kTerminalLocaleVariable = "XTERM_LOCALE";

constexpr int kTerminationSignals[] = {SIGTERM, SIGINT, SIGQUIT, SIGHUP};

volatile std::sig_atomic_t noted_signal = 0;

std::atomic<bool> resize_noted{false};
static_assert(std::atomic<bool>::is_always_lock_free,
              "the resize handler needs a lock-free flag");

extern "C" void NoteTerminationSignal(int signal_number) {
  if (noted_signal != 0) {
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
    return;
  }
  noted_signal = signal_number;
}

extern "C" void NoteResizeSignal(int /*signal_number*/) {
  resize_noted.store(true);
}

sigset_t ResizeSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGWINCH);
  return set;
}

bool CharactersAreUtf8() {
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

// The locale the window system will choose from the environment.
bool EnvironmentLocaleIsUtf8() {
  bool found = std::setlocale(LC_ALL, "") != nullptr;
  if (const char* terminal_locale = std::getenv(kTerminalLocaleVariable))
    found = std::setlocale(LC_ALL, terminal_locale) != nullptr;
  return found && CharactersAreUtf8();
}

}  // namespace

bool HasTerminal() {
  return ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1;
}

std::string UseUtf8Locale() {
  if (!EnvironmentLocaleIsUtf8() &&
      std::setlocale(LC_ALL, kFallbackLocale) != nullptr) {
    ::setenv("LC_ALL", kFallbackLocale, 1);
    ::unsetenv(kTerminalLocaleVariable);
  }
  return std::setlocale(LC_CTYPE, nullptr);
}

void CatchTerminationSignals() {
  struct sigaction action {};
  action.sa_handler = NoteTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal_number : kTerminationSignals)
    ::sigaction(signal_number, &action, nullptr);
}

void BlockTerminationSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal_number : kTerminationSignals)
    sigaddset(&set, signal_number);
  ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

int TerminationSignal() {
  return noted_signal;
}

void CatchResizeSignal() {
  struct sigaction action {};
  action.sa_handler = NoteResizeSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGWINCH, &action, nullptr);
}

bool TakeResizeSignal() {
  return resize_noted.exchange(false);
}

ResizeSignalsHeld::ResizeSignalsHeld() {
  const sigset_t resize = ResizeSignalSet();
  ::pthread_sigmask(SIG_BLOCK, &resize, &before_);
}

ResizeSignalsHeld::~ResizeSignalsHeld() {
  ::pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

}  // namespace zp
