// The beep where no sound can be made: it returns at once, says nothing, and
// the program still ends at once. Each case runs in a fresh process, since
// the first beep starts the sound thread for good.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "sound.h"

namespace {

using clock_type = std::chrono::steady_clock;

// The child's own folder: runtime folder, home and sockets.
std::string scratch;

std::string tempFolder() {
  char name[] = "/tmp/beep-test.XXXXXX";
  if (!mkdtemp(name)) std::_Exit(3);
  scratch = name;
  return scratch;
}

[[noreturn]] void finish(int status) {
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
  std::exit(status);
}

// A unix socket that takes connections into its backlog and never answers:
// a server that hangs.
int silentServer(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) < 0 || listen(fd, 8) < 0) std::_Exit(3);
  return fd;
}

enum class Server { None, MissingRuntimeFolder, NeverAnswers };

struct Case {
  const char* name;
  Server server;
};

// In the child: beeps as a paced run does, each timed; the exit status says
// what went wrong, anything printed fails the test.
[[noreturn]] void beepWithout(Server server) {
  alarm(10);   // a hang ends the child, and fails the test
  std::fflush(stdout);
  dup2(2, 1);  // anything printed on either stream counts
  const std::string folder = tempFolder();
  unsetenv("PULSE_SERVER");
  unsetenv("DISPLAY");
  setenv("HOME", folder.c_str(), 1);
  setenv("XDG_RUNTIME_DIR", server == Server::MissingRuntimeFolder ? "/nonexistent/run" : folder.c_str(), 1);
  if (server == Server::NeverAnswers) {
    silentServer(folder + "/native");
    setenv("PULSE_SERVER", ("unix:" + folder + "/native").c_str(), 1);
  }
  std::vector<double> ms;
  for (int i = 0; i < 40; ++i) {
    const auto t0 = clock_type::now();
    tk::beep();
    ms.push_back(std::chrono::duration<double, std::milli>(clock_type::now() - t0).count());
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the sound thread has tried by now
  if (tk::beepCount() != 40) finish(4);
  std::sort(ms.begin(), ms.end());
  // A beep that waited on the server would take seconds; the median shows the cost.
  if (ms.back() > 50) finish(5);
  if (ms[ms.size() / 2] > 1) finish(6);
  finish(0);  // exit ends the sound thread too: a hang there trips the alarm
}

class BeepWithoutSound : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_P(BeepWithoutSound, ReturnsAtOnceSilentlyAndLetsTheProgramEnd) {
  EXPECT_EXIT(beepWithout(GetParam().server), ::testing::ExitedWithCode(0), "^$");
}

INSTANTIATE_TEST_SUITE_P(Servers, BeepWithoutSound,
                         ::testing::Values(Case{"NoServer", Server::None},
                                           Case{"MissingRuntimeFolder", Server::MissingRuntimeFolder},
                                           Case{"ServerThatNeverAnswers", Server::NeverAnswers}),
                         [](const auto& info) { return std::string(info.param.name); });

// Tests keep the sound off: beeps are counted, and none reaches the server.
[[noreturn]] void mutedBeeps() {
  alarm(10);
  const std::string folder = tempFolder();
  const int server = silentServer(folder + "/native");
  setenv("PULSE_SERVER", ("unix:" + folder + "/native").c_str(), 1);
  tk::setBeepMuted(true);
  for (int i = 0; i < 5; ++i) tk::beep();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  if (tk::beepCount() != 5) finish(4);
  if (accept(server, nullptr, nullptr) >= 0) finish(5);  // someone connected
  tk::setBeepMuted(false);
  tk::beep();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  if (tk::beepCount() != 6) finish(6);
  if (accept(server, nullptr, nullptr) < 0) finish(7);  // sound on: it tries the server
  finish(0);
}

TEST(BeepMuted, CountsWithoutTouchingTheServer) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(mutedBeeps(), ::testing::ExitedWithCode(0), "^$");
}

}  // namespace
