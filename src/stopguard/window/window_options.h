#pragma once

#include "bus/ini_file.h"
#include "bus/records/order_windows.h"
#include "winkit/geometry.h"

// How a special-order window was left.
struct WindowOptions {
    bool keepWindow = false;  // open after an order is sent
    bool transparent = false;
    int transparencyGrade = 0;  // percent
    bool depthQuotation = false;
    CPoint position{300, 100};  // on the screen
};

// The window's section of Config.ini.
IniFile WindowSection(SpecialOrderType type);
WindowOptions ReadWindowOptions(const IniFile& section);
void WriteWindowOptions(const IniFile& section, const WindowOptions& options);
