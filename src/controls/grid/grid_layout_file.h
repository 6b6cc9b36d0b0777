// The layout files, xGrid.ini and xDefGrid.ini: one section for each grid. See docs/grid-layouts.md.
#pragma once

#include <string>

#include "controls/grid/grid_settings.h"

// Reads one section, within bounds, and returns its number of columns. Missing keys are mostly 0, so a missing
// section has no row heights.
int LoadGridSettings(const std::string& path, const std::string& section, GridSettings& settings);

// The section of the first file where it has row heights and columns; failing that, the built-in look.
GridSettings LoadUsableGridSettings(const std::string& path, const std::string& defaultPath,
                                    const std::string& section);

// Keys that are not the record's stay in the section.
void SaveGridSettings(const std::string& path, const std::string& section, const GridSettings& settings);
