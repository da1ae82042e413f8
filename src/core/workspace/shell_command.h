#pragma once
// Commands a source asks for (QUORINVOKE): run through the system's command interpreter
// (/bin/sh -c, or cmd.exe /C on Windows) in a directory, output discarded, waited for.
#include <string>

namespace quor {

void RunShellCommand(const std::string& Command, const std::string& Directory);

}  // namespace quor
