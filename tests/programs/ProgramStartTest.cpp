#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A sanitized program takes several times as long as a normal one; a program
// still running after this long is taken to hang.
constexpr int kSecondsAllowed = 60;

const char kSmallProject[] = "3 1\n4 \n0 0 1 2 \n3 2 1 3 \n0 0 0 \n";

enum class Display {
  kUnset,          // no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM
  kWithoutServer,  // a DISPLAY that no X server serves
  kOffscreen,      // the toolkit's offscreen platform
  // Offscreen, with a toolkit plugin that makes the main window refuse to close.
  kOffscreenMainWindowRefusesToClose,
};

struct Ended {
  std::string how;  // "status N", "the signal NAME", or that it did not end in time
  std::string errors;
};

// The first display number from 197 on with no X server's socket or lock:
// above the numbers that xvfb-run -a hands out, from 99 down.
std::string DisplayWithoutServer() {
  for (int number = 197;; ++number) {
    const std::string n = std::to_string(number);
    if (!fs::exists("/tmp/.X11-unix/X" + n) && !fs::exists("/tmp/.X" + n + "-lock")) return ":" + n;
  }
}

std::vector<std::string> EnvironmentFor(Display display) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable = *entry;
    const std::string name = variable.substr(0, variable.find('='));
    if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM") environment.push_back(variable);
  }
  if (display == Display::kWithoutServer) environment.push_back("DISPLAY=" + DisplayWithoutServer());
  if (display == Display::kOffscreen || display == Display::kOffscreenMainWindowRefusesToClose) {
    environment.push_back("QT_QPA_PLATFORM=offscreen");
  }
  if (display == Display::kOffscreenMainWindowRefusesToClose) {
    environment.push_back("QT_PLUGIN_PATH=" VARNEK_TEST_PLUGIN_DIR);
    environment.push_back("QT_QPA_GENERIC_PLUGINS=refuseclose");
  }
  return environment;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// A limit of the child process: RLIMIT_FSIZE or RLIMIT_AS, in bytes.
struct Limit {
  int resource;
  rlim_t bytes;
};

// Runs the program with the environment of `display`, under `limit` when one
// is given, and collects its standard error; a program that outlasts
// kSecondsAllowed is killed.
Ended RunProgram(std::vector<std::string> command, Display display, std::optional<Limit> limit) {
  std::vector<std::string> environment = EnvironmentFor(display);
  // One arena for every thread: the C library otherwise sets aside 64 MiB of
  // address space per thread, as much as a project needs, and a toolkit
  // thread that cannot start leaves the program waiting for it.
  if (limit && limit->resource == RLIMIT_AS) environment.push_back("MALLOC_ARENA_MAX=1");
  const std::vector<char*> argv = Pointers(command);
  const std::vector<char*> envp = Pointers(environment);
  int channel[2];
  if (::pipe2(channel, O_CLOEXEC) != 0) return {std::string("no pipe: ") + std::strerror(errno), ""};
  const pid_t child = ::fork();
  if (child < 0) {
    const int error = errno;
    ::close(channel[0]);
    ::close(channel[1]);
    return {std::string("no child process: ") + std::strerror(error), ""};
  }
  if (child == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, STDIN_FILENO);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(channel[1], STDERR_FILENO);
    if (limit) {
      const rlimit value{limit->bytes, limit->bytes};
      ::setrlimit(limit->resource, &value);
    }
    ::execve(argv[0], argv.data(), envp.data());
    const char failed[] = "the program could not be started\n";
    static_cast<void>(::write(STDERR_FILENO, failed, sizeof failed - 1));
    ::_exit(127);
  }
  ::close(channel[1]);
  Ended ended;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kSecondsAllowed);
  bool inTime = true;
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      inTime = false;
      break;
    }
    pollfd readable{channel[0], POLLIN, 0};
    const int ready = ::poll(&readable, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) continue;
    char buffer[4096];
    const ssize_t count = ::read(channel[0], buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    ended.errors.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(channel[0]);
  if (!inTime) ::kill(child, SIGKILL);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!inTime) {
    ended.how = "no end within " + std::to_string(kSecondsAllowed) + " s";
  } else if (WIFSIGNALED(status)) {
    ended.how = std::string("the signal ") + ::strsignal(WTERMSIG(status));
  } else {
    ended.how = "status " + std::to_string(WEXITSTATUS(status));
  }
  return ended;
}

std::set<std::string> FilesIn(const fs::path& directory) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory))
    names.insert(entry.path().filename().string());
  return names;
}

bool IsPng(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::string signature(8, '\0');
  return file.read(signature.data(), 8) && signature == "\x89PNG\r\n\x1a\n";
}

struct Case {
  const char* name;
  const char* program;
  Display display;
  std::optional<Limit> limit;
  const char* how;
  bool picture;  // the screenshot tool leaves its picture
  // The project opened: a chain of this many activities, or the small one.
  int chainLength = 0;
};

// Names the case in CTest's listing.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class ProgramStart : public testing::TestWithParam<Case> {
 protected:
  ProgramStart() {
    std::string pattern = (fs::temp_directory_path() / "varnek-program-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) m_directory = pattern;
  }
  ~ProgramStart() override { fs::remove_all(m_directory); }

  fs::path m_directory;
};

// A program that cannot open a display says so in one sentence, with how to
// run it without one, and ends with status 1; on the offscreen platform the
// screenshot tool renders, and ends also when its main window refuses to
// close; under a file-size limit that its picture exceeds, it fails in words
// and leaves no file cut short; with a project too large for its address
// space, it says so, pictures the main window without it and ends with status
// 3. No sanitizer report in any.
TEST_P(ProgramStart, EndsAsItShould) {
  const Case& c = GetParam();
#ifdef __SANITIZE_ADDRESS__
  if (c.limit && c.limit->resource == RLIMIT_AS) GTEST_SKIP() << "the address sanitizer needs more address space";
#endif
  ASSERT_FALSE(m_directory.empty());
  const std::string program = c.program;
  const bool screenshot = program == VARNEK_SCREENSHOT_PROGRAM;
  const fs::path picture = m_directory / "shot.png";
  const fs::path project = m_directory / (c.chainLength > 0 ? "chain.rcp" : "small.rcp");
  {
    std::ofstream text(project);
    if (c.chainLength == 0) {
      text << kSmallProject;
    } else {
      text << c.chainLength + 2 << " 1\n1\n0 0 1 2\n";
      for (int i = 1; i <= c.chainLength; ++i) text << "1 1 1 " << i + 2 << '\n';
      text << "0 0 0\n";
    }
  }
  std::vector<std::string> command{program};
  if (screenshot) command.push_back(picture.string());
  command.push_back(project.string());

  const Ended ended = RunProgram(command, c.display, c.limit);
  EXPECT_EQ(ended.how, c.how) << ended.errors;
  EXPECT_EQ(ended.errors.find("Sanitizer"), std::string::npos) << ended.errors;
  EXPECT_EQ(ended.errors.find("runtime error"), std::string::npos) << ended.errors;
  if (c.display == Display::kUnset || c.display == Display::kWithoutServer) {
    EXPECT_EQ(ended.errors.rfind(program + " needs a display", 0), 0u) << ended.errors;
    EXPECT_NE(ended.errors.find("could not open one: run it on a virtual display with xvfb-run -a " + program),
              std::string::npos)
        << ended.errors;
    EXPECT_NE(ended.errors.find("scripts/screenshot"), std::string::npos) << ended.errors;
    EXPECT_EQ(std::count(ended.errors.begin(), ended.errors.end(), '\n'), 1) << ended.errors;
  }
  if (c.limit && c.limit->resource == RLIMIT_FSIZE) {
    EXPECT_NE(ended.errors.find("larger than the size allowed"), std::string::npos) << ended.errors;
  }
  if (c.limit && c.limit->resource == RLIMIT_AS) {
    EXPECT_NE(ended.errors.find("message box: There is not enough memory to open the file " + project.string() + ".\n"),
              std::string::npos)
        << ended.errors;
  }
  const std::string projectName = project.filename().string();
  const std::set<std::string> expected =
      c.picture ? std::set<std::string>{"shot.png", projectName} : std::set<std::string>{projectName};
  EXPECT_EQ(FilesIn(m_directory), expected);
  if (c.picture) {
    EXPECT_TRUE(IsPng(picture));
  }
}

// The main window's picture takes far more than one 1024-byte block.
const Case kCases[] = {
    {"WorkbenchWithoutDisplay", VARNEK_WORKBENCH_PROGRAM, Display::kUnset, std::nullopt, "status 1", false},
    {"WorkbenchOnADisplayWithoutServer", VARNEK_WORKBENCH_PROGRAM, Display::kWithoutServer, std::nullopt, "status 1",
     false},
    {"ScreenshotWithoutDisplay", VARNEK_SCREENSHOT_PROGRAM, Display::kUnset, std::nullopt, "status 1", false},
    {"ScreenshotOnADisplayWithoutServer", VARNEK_SCREENSHOT_PROGRAM, Display::kWithoutServer, std::nullopt, "status 1",
     false},
    {"ScreenshotOffscreen", VARNEK_SCREENSHOT_PROGRAM, Display::kOffscreen, std::nullopt, "status 0", true},
    {"ScreenshotUnderAOneBlockFileSizeLimit", VARNEK_SCREENSHOT_PROGRAM, Display::kOffscreen, Limit{RLIMIT_FSIZE, 1024},
     "status 1", false},
    {"ScreenshotWhileTheMainWindowRefusesToClose", VARNEK_SCREENSHOT_PROGRAM,
     Display::kOffscreenMainWindowRefusesToClose, std::nullopt, "status 0", true},
    // The program takes about 150 MB of address space, the chain's text 27 MB
    // and its project and layout more than 1 GB.
    {"ScreenshotOfAProjectBeyondTheAddressSpace", VARNEK_SCREENSHOT_PROGRAM, Display::kOffscreen,
     Limit{RLIMIT_AS, rlim_t{400} << 20}, "status 3", true, 2000000},
};

INSTANTIATE_TEST_SUITE_P(Programs, ProgramStart, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
