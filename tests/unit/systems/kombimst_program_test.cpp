// Runs the kombimst program itself.
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "tests/unit/support/temp_dir.h"

extern char** environ;

namespace zp {
namespace {

struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Starts kombimst with its output into files of dir; 0 if it did not start.
pid_t StartKombimst(const test::TempDir& dir, std::vector<std::string> args) {
  std::string program = ZP_KOMBIMST_PROGRAM;
  std::vector<char*> argv = {program.data()};
  for (std::string& arg : args)
    argv.push_back(arg.data());
  argv.push_back(nullptr);
  const std::string out = dir.path("stdout");
  const std::string err = dir.path("stderr");
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, out.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&files, 2, err.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) != 0)
    pid = 0;
  posix_spawn_file_actions_destroy(&files);
  return pid;
}

ProgramRun WaitForKombimst(const test::TempDir& dir, pid_t pid) {
  ProgramRun run;
  int wait_status = 0;
  if (pid > 0 && waitpid(pid, &wait_status, 0) == pid)
    run.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
  run.out = Slurp(dir.path("stdout"));
  run.err = Slurp(dir.path("stderr"));
  return run;
}

ProgramRun RunKombimstProgram(const test::TempDir& dir,
                              std::vector<std::string> args) {
  return WaitForKombimst(dir, StartKombimst(dir, std::move(args)));
}

// The processor time of a running process in clock ticks (user + system).
long CpuTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string field;
  // The name (field 2) has no blanks here; utime and stime are 14 and 15.
  long ticks = 0;
  for (int i = 1; i <= 15 && stat >> field; ++i) {
    if (i >= 14)
      ticks += std::stol(field);
  }
  return ticks;
}

// Without options it would show its windows; without a terminal it names
// its call instead.
TEST(KombimstProgramTest, WithoutOptionsItNamesItsCall) {
  test::TempDir dir;
  const ProgramRun run = RunKombimstProgram(dir, {});
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.out.empty());
  EXPECT_EQ(run.err.rfind("Aufruf: kombimst --zahlen", 0), 0u);
}

TEST(KombimstProgramTest, HelpGoesToStandardOutput) {
  test::TempDir dir;
  const ProgramRun run = RunKombimstProgram(dir, {"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("Aufruf: kombimst --zahlen", 0), 0u);
  EXPECT_TRUE(run.err.empty());
}

TEST(KombimstProgramTest, BuildsAFileThatTheReaderTakes) {
  test::TempDir dir;
  const std::string path = dir.path("ZEHN.KM3");
  const ProgramRun run =
      RunKombimstProgram(dir, {"--zahlen", "3,8,11,19,24,25,31,40,44,49",
                               "--garantie", "3:4", "--km3", path});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Garantie geprüft: alle 210 Vierergruppen\n"),
            std::string::npos);
  EXPECT_TRUE(run.err.empty());
  EXPECT_GT(Slurp(path).size(), 0u);
  EXPECT_EQ(Slurp(path).size() % 8, 0u);
}

TEST(KombimstProgramTest, ErrorsGoToStandardError) {
  test::TempDir dir;
  const ProgramRun run = RunKombimstProgram(
      dir, {"--zahlen", "1,2,3", "--voll", "--asc", dir.path("X.ASC")});
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.out.empty());
  EXPECT_EQ(run.err,
            "kombimst: Ein System braucht mindestens 7 Zahlen.\n"
            "\u201Ekombimst --help\u201C liefert weitere Informationen.\n");
}

TEST(KombimstProgramTest, VersionAsEveryTool) {
  test::TempDir dir;
  const ProgramRun run = RunKombimstProgram(dir, {"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("kombimst (ZAHLENPILOT) ", 0), 0u);
  EXPECT_TRUE(run.err.empty());
}

TEST(KombimstProgramTest, InterruptSavesTheBestSystemSoFar) {
  test::TempDir dir;
  const std::string path = dir.path("UNTERBROCHEN.ASC");
  const pid_t pid = StartKombimst(
      dir, {"--zahlen", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20",
            "--garantie", "3:3", "--sekunden", "300", "--asc", path});
  ASSERT_GT(pid, 0);
  // Once it has searched a while the greedy start is long complete.
  const long ticks_per_second = ::sysconf(_SC_CLK_TCK);
  while (CpuTicks(pid) < ticks_per_second / 4) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "ended on its own";
    ::usleep(10'000);
  }
  ::kill(pid, SIGINT);
  const ProgramRun run = WaitForKombimst(dir, pid);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Garantie geprüft: alle 1.140 Dreiergruppen\n"),
            std::string::npos);
  EXPECT_NE(
      run.out.find("Abgebrochen: das kleinste bis dahin gefundene System.\n"),
      std::string::npos);
  EXPECT_NE(run.out.find("Gespeichert: " + path), std::string::npos);
  EXPECT_GT(Slurp(path).size(), 0u);
}

}  // namespace
}  // namespace zp
