#pragma once

#include <string>
#include <vector>

#include "frame/router/module_table.h"

// In load order; empty when the file is missing or lists none.
std::vector<ModuleConfigRecord> ReadModulesIni(const std::string& path);
