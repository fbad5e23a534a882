/*
 * Returns the program name as a string literal, which stays valid for the whole run.
 */
#include "resources/Strings.h"

const char* ApplicationName() { return "VARNEK"; }
