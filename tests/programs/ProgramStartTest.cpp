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
  // Offscreen, with a toolkit plugin that warns while the toolkit starts and once it has started.
  kOffscreenWarningsAtStart,
  kPlatformThatDoesNotExist,  // QT_QPA_PLATFORM=bogus
};

struct Ended {
  std::string how;  // "status N", "the signal NAME", or that it did not end in time
  std::string output;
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

// The test's environment without the display's variables, with those of
// `display`; a private runtime folder, so that the toolkit does not warn of
// one that is missing; QT_FATAL_WARNINGS=1 when `fatalWarnings`.
std::vector<std::string> EnvironmentFor(Display display, bool fatalWarnings, const fs::path& runtime) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable = *entry;
    const std::string name = variable.substr(0, variable.find('='));
    if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM" && name != "XDG_RUNTIME_DIR" &&
        name != "QT_FATAL_WARNINGS") {
      environment.push_back(variable);
    }
  }
  environment.push_back("XDG_RUNTIME_DIR=" + runtime.string());
  if (fatalWarnings) environment.push_back("QT_FATAL_WARNINGS=1");
  switch (display) {
    case Display::kUnset:
      break;
    case Display::kWithoutServer:
      environment.push_back("DISPLAY=" + DisplayWithoutServer());
      break;
    case Display::kOffscreen:
      environment.push_back("QT_QPA_PLATFORM=offscreen");
      break;
    case Display::kOffscreenMainWindowRefusesToClose:
    case Display::kOffscreenWarningsAtStart:
      environment.push_back("QT_QPA_PLATFORM=offscreen");
      environment.push_back("QT_PLUGIN_PATH=" VARNEK_TEST_PLUGIN_DIR);
      environment.push_back(display == Display::kOffscreenWarningsAtStart ? "QT_QPA_GENERIC_PLUGINS=startwarnings"
                                                                          : "QT_QPA_GENERIC_PLUGINS=refuseclose");
      break;
    case Display::kPlatformThatDoesNotExist:
      environment.push_back("QT_QPA_PLATFORM=bogus");
      break;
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

// Runs the program in `directory` with `environment`, under `limit` when one
// is given, and collects its standard output and standard error; a program
// that outlasts kSecondsAllowed is killed.
Ended RunProgram(std::vector<std::string> command, std::vector<std::string> environment, const fs::path& directory,
                 std::optional<Limit> limit) {
  const std::vector<char*> argv = Pointers(command);
  const std::vector<char*> envp = Pointers(environment);
  int output[2];
  int errors[2];
  if (::pipe2(output, O_CLOEXEC) != 0) return {std::string("no pipe: ") + std::strerror(errno), "", ""};
  if (::pipe2(errors, O_CLOEXEC) != 0) {
    const int error = errno;
    ::close(output[0]);
    ::close(output[1]);
    return {std::string("no pipe: ") + std::strerror(error), "", ""};
  }
  const pid_t child = ::fork();
  if (child < 0) {
    const int error = errno;
    for (const int end : {output[0], output[1], errors[0], errors[1]}) ::close(end);
    return {std::string("no child process: ") + std::strerror(error), "", ""};
  }
  if (child == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, STDIN_FILENO);
    ::dup2(output[1], STDOUT_FILENO);
    ::dup2(errors[1], STDERR_FILENO);
    if (limit) {
      const rlimit value{limit->bytes, limit->bytes};
      ::setrlimit(limit->resource, &value);
    }
    if (::chdir(directory.c_str()) == 0) ::execve(argv[0], argv.data(), envp.data());
    const char failed[] = "the program could not be started\n";
    static_cast<void>(::write(STDERR_FILENO, failed, sizeof failed - 1));
    ::_exit(127);
  }
  ::close(output[1]);
  ::close(errors[1]);
  Ended ended;
  pollfd channels[] = {{output[0], POLLIN, 0}, {errors[0], POLLIN, 0}};
  std::string* collected[] = {&ended.output, &ended.errors};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kSecondsAllowed);
  bool inTime = true;
  while (channels[0].fd >= 0 || channels[1].fd >= 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      inTime = false;
      break;
    }
    const int ready = ::poll(channels, 2, static_cast<int>(left.count()));
    if (ready <= 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (channels[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t count = ::read(channels[i].fd, buffer, sizeof buffer);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) {
        ::close(channels[i].fd);
        channels[i].fd = -1;  // poll passes over it from now on
        continue;
      }
      collected[i]->append(buffer, static_cast<std::size_t>(count));
    }
  }
  for (const pollfd& channel : channels) {
    if (channel.fd >= 0) ::close(channel.fd);
  }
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

// What the last line of the standard error says.
enum class Says {
  kNothingOfTheStart,
  kNeedsADisplay,  // the program's sentence on how to run it without a display
  kCouldNotStart,  // that the toolkit ended the start at the message above it
};

struct Case {
  const char* name;
  const char* program;
  Display display;
  bool fatalWarnings;
  // Given alone in place of the usual command line (the screenshot tool's
  // picture and the project, the workbench's project).
  const char* option;
  std::optional<Limit> limit;
  const char* how;
  Says says;
  // What the standard error holds, each after the one before; empty when nothing is asked of it.
  std::vector<std::string> errors;
  const char* output;  // how the standard output starts; nullptr when it stays empty
  bool picture;        // the screenshot tool leaves its picture
  // The project opened: a chain of this many activities, or the small one.
  int chainLength = 0;
};

// Names the case in CTest's listing.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class ProgramStart : public testing::TestWithParam<Case> {
 protected:
  ProgramStart() : m_directory(TemporaryDirectory()), m_runtime(TemporaryDirectory()) {
    std::ofstream(m_directory / "small.rcp") << kSmallProject;
  }
  ~ProgramStart() override {
    fs::remove_all(m_directory);
    fs::remove_all(m_runtime);
  }

  // A new folder that only this user may enter.
  static fs::path TemporaryDirectory() {
    std::string pattern = (fs::temp_directory_path() / "varnek-program-XXXXXX").string();
    return ::mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
  }

  fs::path m_directory;  // the program's working folder
  fs::path m_runtime;    // the toolkit's runtime folder
};

// A program that cannot open a display writes the toolkit's reason, then one
// sentence on how to run it without one, and ends with status 1; another
// failed start (a platform that does not exist, a warning made fatal) gives the
// toolkit's reason and says that the toolkit ended the start, not that a
// display is missing. On the offscreen platform the screenshot tool renders,
// writes what the toolkit said while it started, and ends also when its main
// window refuses to close; under a file-size limit that its picture exceeds,
// it fails in words and leaves no file cut short; with a project too large for
// its address space, it says so, pictures the main window without it and ends
// with status 3. It reads its command line before anything else: --help prints
// the usage, an unknown option ends with status 2, and neither leaves a file.
// No sanitizer report in any.
TEST_P(ProgramStart, EndsAsItShould) {
  const Case& c = GetParam();
#ifdef __SANITIZE_ADDRESS__
  if (c.limit && c.limit->resource == RLIMIT_AS) GTEST_SKIP() << "the address sanitizer needs more address space";
#endif
  ASSERT_FALSE(m_directory.empty());
  ASSERT_FALSE(m_runtime.empty());
  const std::string program = c.program;
  const bool screenshot = program == VARNEK_SCREENSHOT_PROGRAM;
  const fs::path picture = m_directory / "shot.png";
  fs::path project = m_directory / "small.rcp";
  if (c.chainLength > 0) {
    project = m_directory / "chain.rcp";
    std::ofstream text(project);
    text << c.chainLength + 2 << " 1\n1\n0 0 1 2\n";
    for (int i = 1; i <= c.chainLength; ++i) text << "1 1 1 " << i + 2 << '\n';
    text << "0 0 0\n";
  }
  std::vector<std::string> command{program};
  if (c.option != nullptr) {
    command.push_back(c.option);
  } else {
    if (screenshot) command.push_back(picture.string());
    command.push_back(project.string());
  }

  std::vector<std::string> environment = EnvironmentFor(c.display, c.fatalWarnings, m_runtime);
  // One arena for every thread: the C library otherwise sets aside 64 MiB of
  // address space per thread, as much as a project needs, and a toolkit
  // thread that cannot start leaves the program waiting for it.
  if (c.limit && c.limit->resource == RLIMIT_AS) environment.push_back("MALLOC_ARENA_MAX=1");
  const Ended ended = RunProgram(command, environment, m_directory, c.limit);
  EXPECT_EQ(ended.how, c.how) << ended.errors;
  EXPECT_EQ(ended.errors.find("Sanitizer"), std::string::npos) << ended.errors;
  EXPECT_EQ(ended.errors.find("runtime error"), std::string::npos) << ended.errors;
  std::size_t from = 0;
  for (const std::string& text : c.errors) {
    from = ended.errors.find(text, from);
    EXPECT_NE(from, std::string::npos) << text << " in:\n" << ended.errors;
    if (from == std::string::npos) break;
  }
  const std::size_t lastLine = ended.errors.rfind('\n', ended.errors.size() - 2) + 1;  // 0 when there is one line
  const std::string last = ended.errors.substr(lastLine);
  switch (c.says) {
    case Says::kNothingOfTheStart:
      EXPECT_EQ(ended.errors.find("could not start"), std::string::npos) << ended.errors;
      EXPECT_EQ(ended.errors.find("needs a display"), std::string::npos) << ended.errors;
      break;
    case Says::kNeedsADisplay:
      EXPECT_EQ(last.rfind(program + " needs a display", 0), 0u) << ended.errors;
      EXPECT_NE(last.find("could not open one: run it on a virtual display with xvfb-run -a " + program),
                std::string::npos)
          << ended.errors;
      EXPECT_NE(last.find("scripts/screenshot"), std::string::npos) << ended.errors;
      EXPECT_EQ(std::count(last.begin(), last.end(), '\n'), 1) << ended.errors;
      break;
    case Says::kCouldNotStart:
      EXPECT_EQ(last, program +
                          " could not start: Qt, which draws its windows, ended the start at the last message "
                          "above.\n")
          << ended.errors;
      EXPECT_EQ(ended.errors.find("needs a display"), std::string::npos) << ended.errors;
      break;
  }
  if (c.output != nullptr) {
    EXPECT_EQ(ended.output.rfind(c.output, 0), 0u) << ended.output;
  } else {
    EXPECT_EQ(ended.output, "");
  }
  if (c.limit && c.limit->resource == RLIMIT_FSIZE) {
    EXPECT_NE(ended.errors.find("larger than the size allowed"), std::string::npos) << ended.errors;
  }
  if (c.limit && c.limit->resource == RLIMIT_AS) {
    EXPECT_NE(ended.errors.find("message box: There is not enough memory to open the file " + project.string() + ".\n"),
              std::string::npos)
        << ended.errors;
  }
  std::set<std::string> expected{"small.rcp", project.filename().string()};
  if (c.picture) expected.insert("shot.png");
  EXPECT_EQ(FilesIn(m_directory), expected);
  if (c.picture) {
    EXPECT_TRUE(IsPng(picture));
  }
}

constexpr const char* kWorkbench = VARNEK_WORKBENCH_PROGRAM;
constexpr const char* kScreenshot = VARNEK_SCREENSHOT_PROGRAM;
// What the X11 platform says when no X server answers, and what the toolkit
// says of a platform it does not have: its name and the ones it has.
const std::vector<std::string> kNoServer{"could not connect to display"};
const std::vector<std::string> kNoPlatform{"\"bogus\"", "Available platform plugins are:", "offscreen"};
const char kStartWarning[] = "a warning while the toolkit starts";

// The main window's picture takes far more than one 1024-byte block.
const Case kCases[] = {
    {"WorkbenchWithoutDisplay", kWorkbench, Display::kUnset, false, nullptr, std::nullopt, "status 1",
     Says::kNeedsADisplay, kNoServer, nullptr, false},
    {"WorkbenchOnADisplayWithoutServer", kWorkbench, Display::kWithoutServer, false, nullptr, std::nullopt, "status 1",
     Says::kNeedsADisplay, kNoServer, nullptr, false},
    {"WorkbenchWithFatalWarningsWithoutDisplay", kWorkbench, Display::kUnset, true, nullptr, std::nullopt, "status 1",
     Says::kNeedsADisplay, kNoServer, nullptr, false},
    {"WorkbenchOnAPlatformThatDoesNotExist", kWorkbench, Display::kPlatformThatDoesNotExist, false, nullptr,
     std::nullopt, "status 1", Says::kCouldNotStart, kNoPlatform, nullptr, false},
    {"WorkbenchWithFatalWarningsOnAPlatformThatDoesNotExist",
     kWorkbench,
     Display::kPlatformThatDoesNotExist,
     true,
     nullptr,
     std::nullopt,
     "status 1",
     Says::kCouldNotStart,
     {"\"bogus\""},
     nullptr,
     false},
    {"WorkbenchWithAWarningMadeFatalOffscreen",
     kWorkbench,
     Display::kOffscreenWarningsAtStart,
     true,
     nullptr,
     std::nullopt,
     "status 1",
     Says::kCouldNotStart,
     {kStartWarning},
     nullptr,
     false},
    {"ScreenshotWithoutDisplay", kScreenshot, Display::kUnset, false, nullptr, std::nullopt, "status 1",
     Says::kNeedsADisplay, kNoServer, nullptr, false},
    {"ScreenshotOnADisplayWithoutServer", kScreenshot, Display::kWithoutServer, false, nullptr, std::nullopt,
     "status 1", Says::kNeedsADisplay, kNoServer, nullptr, false},
    {"ScreenshotWithFatalWarningsWithoutDisplay", kScreenshot, Display::kUnset, true, nullptr, std::nullopt, "status 1",
     Says::kNeedsADisplay, kNoServer, nullptr, false},
    {"ScreenshotOnAPlatformThatDoesNotExist", kScreenshot, Display::kPlatformThatDoesNotExist, false, nullptr,
     std::nullopt, "status 1", Says::kCouldNotStart, kNoPlatform, nullptr, false},
    {"ScreenshotWithFatalWarningsOnAPlatformThatDoesNotExist",
     kScreenshot,
     Display::kPlatformThatDoesNotExist,
     true,
     nullptr,
     std::nullopt,
     "status 1",
     Says::kCouldNotStart,
     {"\"bogus\""},
     nullptr,
     false},
    {"ScreenshotWithAWarningMadeFatalOffscreen",
     kScreenshot,
     Display::kOffscreenWarningsAtStart,
     true,
     nullptr,
     std::nullopt,
     "status 1",
     Says::kCouldNotStart,
     {kStartWarning},
     nullptr,
     false},
    {"ScreenshotOffscreen",
     kScreenshot,
     Display::kOffscreen,
     false,
     nullptr,
     std::nullopt,
     "status 0",
     Says::kNothingOfTheStart,
     {},
     nullptr,
     true},
    // The warning held back during the start is written, and the one after it is not held back.
    {"ScreenshotWritesTheToolkitsWarningsOfItsStartAndAfter",
     kScreenshot,
     Display::kOffscreenWarningsAtStart,
     false,
     nullptr,
     std::nullopt,
     "status 0",
     Says::kNothingOfTheStart,
     {kStartWarning, "a warning once the toolkit has started"},
     nullptr,
     true},
    {"ScreenshotUnderAOneBlockFileSizeLimit",
     kScreenshot,
     Display::kOffscreen,
     false,
     nullptr,
     Limit{RLIMIT_FSIZE, 1024},
     "status 1",
     Says::kNothingOfTheStart,
     {},
     nullptr,
     false},
    {"ScreenshotWhileTheMainWindowRefusesToClose",
     kScreenshot,
     Display::kOffscreenMainWindowRefusesToClose,
     false,
     nullptr,
     std::nullopt,
     "status 0",
     Says::kNothingOfTheStart,
     {},
     nullptr,
     true},
    // The program takes about 150 MB of address space, the chain's text 27 MB
    // and its project and layout more than 1 GB.
    {"ScreenshotOfAProjectBeyondTheAddressSpace",
     kScreenshot,
     Display::kOffscreen,
     false,
     nullptr,
     Limit{RLIMIT_AS, rlim_t{400} << 20},
     "status 3",
     Says::kNothingOfTheStart,
     {},
     nullptr,
     true,
     2000000},
    {"ScreenshotHelp",
     kScreenshot,
     Display::kOffscreen,
     false,
     "--help",
     std::nullopt,
     "status 0",
     Says::kNothingOfTheStart,
     {},
     "usage: varnek-screenshot OUTPUT.png [PROJECT.rcp]",
     false},
    {"ScreenshotUnknownOption",
     kScreenshot,
     Display::kOffscreen,
     false,
     "--bogus",
     std::nullopt,
     "status 2",
     Says::kNothingOfTheStart,
     {"unknown option --bogus"},
     nullptr,
     false},
};

INSTANTIATE_TEST_SUITE_P(Programs, ProgramStart, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
