#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct MenuItemRecord {
    std::uint16_t id = 0;
    std::string caption;
    std::string busName;
    std::string command;
    std::string parameter;
    std::string type;

    bool IsSeparator() const { return type == "_Separator"; }
};

struct MenuRecord {
    std::string title;
    std::vector<MenuItemRecord> items;
};

struct MenuTreeEntry {
    std::string caption;
    std::string busName;
    std::string command;
    int parentNumber = 0;  // counts from 1; 0 for a top entry
};

struct MenuList {
    std::string iconPath;  // of the main window; empty for the built-in one
    std::vector<MenuRecord> menus;
    std::vector<MenuTreeEntry> tree;

    // Null when no item has the command id.
    const MenuItemRecord* FindItem(unsigned id) const;
};

// `damage` tells the first key that the file lacks, which a sound one has.
MenuList ReadMenusIni(const std::string& path, std::string& damage);
// The pristine copy of the menus file that comes with the installation, which nothing writes.
std::string InstalledMenusPath();
// The menus of the file, or of the installation's copy when the file is damaged. Returns what the trader must hear of
// the damage; empty when there was none.
std::string LoadMenus(const std::string& path, MenuList& menus);

extern MenuList theMenus;
// What LoadMenus found, until the main window tells the trader.
