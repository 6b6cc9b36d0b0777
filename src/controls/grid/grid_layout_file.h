// The layout files, xGrid.ini and xDefGrid.ini: one section for each grid. See docs/grid-layouts.md.
#pragma once

#include <string>

#include "controls/grid/grid_settings.h"

// In the installation's Config\Common folder: the trader's layouts, and the layouts as shipped.
inline constexpr char kGridLayoutFile[] = "xGrid.ini";
inline constexpr char kDefaultGridLayoutFile[] = "xDefGrid.ini";

// Where neither file is there, so that no grid has columns: names both. Empty otherwise. The frame asks once, at the
// start, so that the trader hears of it once and not from every module that has grids.
std::string FindMissingGridLayouts();

// Reads one section, within bounds, and returns its number of columns. Missing keys are mostly 0, so a missing
// section has no row heights.
int LoadGridSettings(const std::string& path, const std::string& section, GridSettings& settings);

// What makes the section lose columns that it should have: an entry that does not give its column, a repeated key,
// a count beyond the record, a file in another encoding. Empty when nothing is lost, also when there is no section.
std::string FindLostGridColumns(const std::string& path, const std::string& section);

// The section of the first file where it has row heights and columns; failing that, the built-in look. A section that
// has lost columns gives way to the installation's (or, without one, shows what can be read of it), and `damage`
// names the file, the section and the fault; otherwise it is empty.
GridSettings LoadUsableGridSettings(const std::string& path, const std::string& defaultPath, const std::string& section,
                                    std::string& damage);

// Keys that are not the record's stay in the section. The file is written whole or not at all; false when it could not
// be written.
bool SaveGridSettings(const std::string& path, const std::string& section, const GridSettings& settings);
