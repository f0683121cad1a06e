#include "core/process_setup.h"

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace zp {
namespace {

// Sets or removes an environment variable for one scope.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name))
      old_ = old;
    Set(value);
  }
  ~EnvironmentVariable() { Set(old_ ? old_->c_str() : nullptr); }

 private:
  void Set(const char* value) {
    if (value)
      ::setenv(name_, value, 1);
    else
      ::unsetenv(name_);
  }
  const char* name_;
  std::optional<std::string> old_;
};

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "(unset)";
}

TEST(ProcessSetupTest, TextsAreUtf8WhateverTheLocale) {
  struct Case {
    const char* lc_all;
    const char* lang;
    const char* xterm_locale;
    const char* lc_all_after;  // what the window system then reads
  };
  constexpr Case kCases[] = {
      {nullptr, "C", nullptr, "C.UTF-8"},
      {"POSIX", "C.UTF-8", nullptr, "C.UTF-8"},
      {nullptr, "xx_YY.kaputt", nullptr, "C.UTF-8"},
      {"C.UTF-8", nullptr, "C", "C.UTF-8"},
      {"C.UTF-8", nullptr, nullptr, "C.UTF-8"},
      {nullptr, "C.UTF-8", nullptr, "(unset)"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string("LC_ALL=") + (c.lc_all ? c.lc_all : "-") +
                 " LANG=" + (c.lang ? c.lang : "-"));
    const EnvironmentVariable lc_all("LC_ALL", c.lc_all);
    const EnvironmentVariable lang("LANG", c.lang);
    const EnvironmentVariable xterm("XTERM_LOCALE", c.xterm_locale);
    const EnvironmentVariable lc_ctype("LC_CTYPE", nullptr);
    UseUtf8Locale();
    EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
    EXPECT_EQ(Variable("LC_ALL"), c.lc_all_after);
    // As the window system starts: from the environment again.
    std::setlocale(LC_ALL, "");
    if (const char* xterm_locale = std::getenv("XTERM_LOCALE"))
      std::setlocale(LC_ALL, xterm_locale);
    EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
  }
  std::setlocale(LC_ALL, "C");
}

TEST(ProcessSetupTest, TerminationSignalIsNotedAndASecondOneEnds) {
  EXPECT_EQ(TerminationSignal(), 0);
  CatchTerminationSignals();
  std::raise(SIGTERM);
  EXPECT_EQ(TerminationSignal(), SIGTERM);
  EXPECT_EQ(ExitStatusOfSignal(TerminationSignal()), 143);
  EXPECT_EXIT(std::raise(SIGHUP), ::testing::KilledBySignal(SIGHUP), "");
  for (const int signal_number : {SIGTERM, SIGINT, SIGQUIT, SIGHUP})
    std::signal(signal_number, SIG_DFL);
}

// Resize signals before a take are one resize; one held back while the
// window system sets up its handlers is taken once the hold ends.
TEST(ProcessSetupTest, ResizeSignalsAreNotedAndTakenOnce) {
  CatchResizeSignal();
  EXPECT_FALSE(TakeResizeSignal());
  std::raise(SIGWINCH);
  std::raise(SIGWINCH);
  EXPECT_TRUE(TakeResizeSignal());
  EXPECT_FALSE(TakeResizeSignal());
  {
    const ResizeSignalsHeld held;
    std::raise(SIGWINCH);
    EXPECT_FALSE(TakeResizeSignal());
  }
  EXPECT_TRUE(TakeResizeSignal());
  EXPECT_FALSE(TakeResizeSignal());
  std::signal(SIGWINCH, SIG_DFL);
}

}  // namespace
}  // namespace zp
