// The terminal's folder: making it, and reading what the terminal wrote there.
#pragma once

#include "tests/terminal/probe/protocol.h"

// A new folder beside the test program's own, with the same files. It goes with the sandbox.
std::string CopyInstallation();

// At any depth, relative to the folder. Data files are all but programs and libraries.
Texts ListFiles(const std::string& folder);
Texts ListDataFiles(const std::string& folder);

// Also while the terminal is writing to it.
std::string ReadOpenFile(const std::string& path);
