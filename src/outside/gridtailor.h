// Dlls\Gridtailor.dll: the dialog in which the trader configures a grid's columns.
#pragma once

#include <windows.h>

struct GridSettings;

// Edits the record in place. Not 0 when it is to be applied.
using ConfigGridEntry = int WINAPI(GridSettings* settings, const char* gridName, const char* defaultLayoutPath);

inline constexpr char kConfigGridExport[] = "ConfigGrid";
