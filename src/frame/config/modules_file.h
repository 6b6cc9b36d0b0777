#pragma once

#include <string>
#include <vector>

#include "frame/router/module_table.h"

// In load order; empty when the file is missing or lists none. `damage` tells of a module that the file promises and
// does not name.
std::vector<ModuleConfigRecord> ReadModulesIni(const std::string& path, std::string& damage);
