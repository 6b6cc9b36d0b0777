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

MenuList ReadMenusIni(const std::string& path);

extern MenuList theMenus;
