#pragma once

// The program's name as captions and settings use it.
const char* ApplicationName();
