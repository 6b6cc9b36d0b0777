// The menus of the menus file, in the main window's menu bar.
#pragma once

#include "controls/menu_bar.h"
#include "frame/config/menus_file.h"

// Replaces the bar's menus by those with the items that this login may use.
void BuildSysMenu(CxMenuBar& bar, const MenuList& list);

void RunMenuItem(const MenuItemRecord& item);
