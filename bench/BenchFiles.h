#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/RcpFile.h"
#include "platform/DynamicLibrary.h"

// How varnek-bench names the files it is given and says why it refuses one:
// in its own lower-case words, with every name on one line.

// The name as one line that reads back: a backslash as \\, a newline as \n, a
// tab as \t, a carriage return as \r and any other control character as \xHH.
std::string EscapedName(const std::string& name);

// "PATH: REASON" with the path escaped, for a line on standard error.
std::string Refusal(const std::string& path, const std::string& reason);

// The system's reason `error` (an errno value) in the driver's words:
// `missing` where nothing stands at the path, `denied` where the user lacks
// the permission.
std::string RefusalWords(int error, const char* missing, const char* denied);

// Why a path whose status is `status` (with `error` from reading it) names no
// regular file: `missing` where nothing stands there, else what stands there
// or the system's reason.
std::string PathProblem(const std::filesystem::file_status& status, const std::error_code& error, const char* missing);

// The whole file, or std::nullopt with the reason in `why`.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string& why);

// The project of the ".rcp" file at `path`, or a null project with the reason.
// Throws std::bad_alloc when the memory for the text or the project runs out.
RcpReadResult ReadProjectFile(const std::string& path);

// The user scheduling library at `path`, or null with the reason in `why`.
std::shared_ptr<platform::DynamicLibrary> LoadSchedulingLibrary(const std::string& path, std::string& why);
