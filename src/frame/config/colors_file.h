#pragma once

#include <string>

#include "bus/records/frame_settings.h"

// A colour that is missing or cannot be read takes its default. `damage` names the file and what is wrong with it, or
// is empty.
WindowColorRecord ReadColorIni(const std::string& path, std::string& damage);

// The modules are given its address.
extern WindowColorRecord theWindowColors;
