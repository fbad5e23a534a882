#include "platform/gui/CommandBoundary.h"

#include <cstdio>
#include <new>
#include <string>

#include "platform/SchedulingError.h"
#include "platform/gui/MessageBox.h"

namespace platform::gui {

void RunAtCommandBoundary(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const platform::SchedulingError& error) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "The scheduling procedure stopped with internal error %d. No schedule was calculated.", error.Code());
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
  } catch (const std::bad_alloc&) {
    AfxMessageBox("There is not enough memory to carry out this command.", MB_OK | MB_ICONEXCLAMATION);
  } catch (const std::exception& error) {
    AfxMessageBox(std::string("The command failed: ") + error.what(), MB_OK | MB_ICONEXCLAMATION);
  }
}

}  // namespace platform::gui
