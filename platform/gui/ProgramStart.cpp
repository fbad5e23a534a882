#include "platform/gui/ProgramStart.h"

#include <QApplication>
#include <QString>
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
std::string g_withoutDisplay;

// Installed only while the toolkit's application object is made. The toolkit
// ends the process with a fatal message when none of its platforms can start,
// whatever the platform: the program says in its own words what it needs and
// ends with status 1 instead. std::_Exit, because the toolkit is half made and
// no destructor of its objects or of the program's static ones may run now.
void HoldStartUpMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", g_withoutDisplay.c_str());
    std::_Exit(1);
  }
  const std::lock_guard<std::mutex> lock(g_startUpMutex);
  g_startUpMessages.push_back({type, context.category != nullptr ? context.category : "", text});
}

}  // namespace

int StartProgram(int argc, char** argv, std::string withoutDisplay,
                 const std::function<int(std::vector<std::string> arguments)>& program) {
  platform::FailWritesPastFileSizeLimit();
  g_withoutDisplay = std::move(withoutDisplay);
  const QtMessageHandler previous = qInstallMessageHandler(HoldStartUpMessage);
  QApplication application(argc, argv);
  qInstallMessageHandler(previous);
  {
    const std::lock_guard<std::mutex> lock(g_startUpMutex);
    for (const StartUpMessage& message : g_startUpMessages) {
      previous(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.c_str()), message.text);
    }
    g_startUpMessages.clear();
  }
  InstallApplicationFont();
  // The toolkit has taken its own options out of argv.
  return program(argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>());
}

}  // namespace platform::gui
