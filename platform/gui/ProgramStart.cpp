#include "platform/gui/ProgramStart.h"

#include <QApplication>
#include <QString>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "platform/FileSizeLimit.h"
#include "platform/gui/Fonts.h"

namespace platform::gui {

namespace {

// What the toolkit says while it starts, held back until it has started.
struct StartUpMessage {
  QtMsgType type;
  std::string category;
  QString text;
};

// The toolkit may report from its own threads while it starts.
std::mutex g_startUpMutex;
std::vector<StartUpMessage> g_startUpMessages;
// The handler before ours, which writes a message as the toolkit writes it.
QtMessageHandler g_toolkitHandler = nullptr;
std::string g_withoutDisplay;
std::string g_stoppedAtMessage;

// Installed only while the toolkit's application object is made.
void HoldStartUpMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const std::lock_guard<std::mutex> lock(g_startUpMutex);
  g_startUpMessages.push_back({type, context.category != nullptr ? context.category : "", text});
}

void WriteHeldMessages() {
  for (const StartUpMessage& message : g_startUpMessages) {
    g_toolkitHandler(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.c_str()), message.text);
  }
  g_startUpMessages.clear();
}

// The X11 platform says so under its own category when no X server answers
// at the display it was given, or when none is given.
bool NoDisplayOpened() {
  for (const StartUpMessage& message : g_startUpMessages) {
    if (message.category == "qt.qpa.xcb" &&
        message.text.contains(QStringLiteral("could not connect to display"), Qt::CaseInsensitive)) {
      return true;
    }
  }
  return false;
}

// Installed only while the toolkit's application object is made. The toolkit
// ends the process with abort() once a fatal message, or a warning that
// QT_FATAL_WARNINGS makes fatal, has reached the handler: the held messages
// say why, and the program says in its own words what went wrong. abort()
// raises the signal in the thread that wrote the message, after the handler
// has returned, so no lock of ours is held and writing here is safe.
// std::_Exit, because the toolkit is half made and no destructor of its
// objects or of the program's static ones may run now.
extern "C" void EndFailedStart(int) {
  const std::lock_guard<std::mutex> lock(g_startUpMutex);
  const bool noDisplay = NoDisplayOpened();
  WriteHeldMessages();
  std::fprintf(stderr, "%s\n", (noDisplay ? g_withoutDisplay : g_stoppedAtMessage).c_str());
  std::_Exit(1);
}

}  // namespace

int StartProgram(int argc, char** argv, std::string withoutDisplay,
                 const std::function<int(std::vector<std::string> arguments)>& program) {
  platform::FailWritesPastFileSizeLimit();
  g_withoutDisplay = std::move(withoutDisplay);
  g_stoppedAtMessage = std::string(argc > 0 ? argv[0] : "the program") +
                       " could not start: Qt, which draws its windows, ended the start at the last message above.";
  g_toolkitHandler = qInstallMessageHandler(HoldStartUpMessage);
  // A second abort, from the writing itself, ends the process as abort() does.
  struct sigaction endFailedStart {};
  endFailedStart.sa_handler = EndFailedStart;
  endFailedStart.sa_flags = SA_RESETHAND;
  sigemptyset(&endFailedStart.sa_mask);
  struct sigaction previousAbort {};
  sigaction(SIGABRT, &endFailedStart, &previousAbort);
  QApplication application(argc, argv);
  sigaction(SIGABRT, &previousAbort, nullptr);
  qInstallMessageHandler(g_toolkitHandler);
  {
    const std::lock_guard<std::mutex> lock(g_startUpMutex);
    WriteHeldMessages();
  }
  InstallApplicationFont();
  // The toolkit has taken its own options out of argv.
  return program(argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>());
}

}  // namespace platform::gui
