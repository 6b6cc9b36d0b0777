#pragma once

#include <string>

#include "bus/records/frame_settings.h"

WindowColorRecord ReadColorIni(const std::string& path);

// The modules are given its address.
extern WindowColorRecord theWindowColors;
