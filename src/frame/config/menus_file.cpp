#include "frame/config/menus_file.h"

#include <algorithm>

#include "bus/ini_file.h"
#include "bus/text.h"

MenuList theMenus;

namespace {

constexpr std::uint16_t kFirstCommandId = 1024;
// Keeps the command ids within 16 bits, whatever the file says.
constexpr int kLargestCount = 250;

int ReadCount(const IniFile& section, const char* key) {
    return std::min(section.Int(key), kLargestCount);
}

MenuRecord ReadMenu(const IniFile& section, std::uint16_t& nextId) {
    MenuRecord menu{section.Text("Text")};
    const int count = ReadCount(section, "ItemCount");
    for (int number = 1; number <= count; ++number) {
        const auto text = [&](const char* key) { return section.Text(Format(key, number)); };
        menu.items.push_back({nextId++, text("Text%d"), text("ModelName%d"), text("OperationID%d"), text("Parameter%d"),
                              text("Type%d")});
    }
    return menu;
}

}  // namespace

const MenuItemRecord* MenuList::FindItem(unsigned id) const {
    for (const MenuRecord& menu : menus) {
        const auto found = std::ranges::find(menu.items, id, &MenuItemRecord::id);
        if (found != menu.items.end()) return &*found;
    }
    return nullptr;
}

MenuList ReadMenusIni(const std::string& path) {
    const IniFile bar(path, "SysMenu");
    MenuList list{bar.Text("IconPathname")};

    std::uint16_t nextId = kFirstCommandId;
    const int menuCount = ReadCount(bar, "MenuCount");
    for (int number = 1; number <= menuCount; ++number) {
        list.menus.push_back(ReadMenu(IniFile(path, Format("SysMenu%d", number)), nextId));
    }

    const int entryCount = ReadCount(IniFile(path, "MenuTree"), "ItemCount");
    for (int number = 1; number <= entryCount; ++number) {
        const IniFile entry(path, Format("MenuTreeItem%d", number));
        list.tree.push_back(
            {entry.Text("Text"), entry.Text("ModelName"), entry.Text("OperationID"), entry.Int("ParentItemNo")});
    }
    return list;
}
