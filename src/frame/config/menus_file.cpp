/*
 * Reads the menu bar and the menu tree from an ini file into a MenuList, and turns to the
 * installation's copy when the file at hand lacks a key. LoadMenus starts the work; ReadMenusIni
 * goes through the bar, its menus and then the tree, and passes one damage text along, in which
 * the first fault stays. Whether that text is empty decides if the second file is read at all.
 * Command ids are given out in reading order across the menus, so FindItem needs nothing but the
 * id.
 */
#include "frame/config/menus_file.h"

#include <algorithm>

#include "bus/files.h"
#include "bus/ini_file.h"
#include "bus/text.h"

MenuList theMenus;

namespace {

// With both counts at their limit, 250 menus of 250 items take the ids 1024 to 63523, below the
// 65535 that 16 bits hold.
constexpr std::uint16_t kFirstCommandId = 1024;
// Keeps the command ids within 16 bits, whatever the file says.
constexpr int kLargestCount = 250;

// Only the upper end needs a limit: with a count of zero or less, the loops that start at 1 do not
// run.
int ReadCount(const IniFile& section, const char* key) {
    return std::min(section.Int(key), kLargestCount);
}

// The first key of those that the section lacks; empty when it has them all.
std::string Missing(const IniFile& section, std::initializer_list<std::string> keys) {
    // The order in the list decides which key is named when several are missing.
    for (const std::string& key : keys) {
        if (!section.Has(key)) return key;
    }
    return {};
}

// Notes the first fault only: one is enough to distrust the file.
void NoteDamage(std::string& damage, std::string_view section, const std::string& missingKey) {
    if (damage.empty() && !missingKey.empty()) damage = Format("[%s]中没有%s", section, missingKey);
}

// `nextId` belongs to the caller and runs on from menu to menu; starting it again for each menu
// would give two items the same id.
MenuRecord ReadMenu(const IniFile& section, std::string_view name, std::uint16_t& nextId, std::string& damage) {
    NoteDamage(damage, name, Missing(section, {"Text", "ItemCount"}));
    MenuRecord menu{section.Text("Text")};
    const int count = ReadCount(section, "ItemCount");
    for (int number = 1; number <= count; ++number) {
        const auto key = [&](const char* format) { return Format(format, number); };
        const auto text = [&](const char* format) { return section.Text(key(format)); };
        // The id is taken before the type is looked at, so a separator uses one up too.
        menu.items.push_back({nextId++, text("Text%d"), text("ModelName%d"), text("OperationID%d"), text("Parameter%d"),
                              text("Type%d")});
        // A separator needs neither caption nor command. For other items, a missing ModelName,
        // Parameter or Type is not noted as damage.
        if (!menu.items.back().IsSeparator())
            NoteDamage(damage, name, Missing(section, {key("Text%d"), key("OperationID%d")}));
    }
    return menu;
}

}  // namespace

// The pointer leads into the list's own vectors, so it must not be kept once the list is assigned
// anew or its items change.
const MenuItemRecord* MenuList::FindItem(unsigned id) const {
    for (const MenuRecord& menu : menus) {
        const auto found = std::ranges::find(menu.items, id, &MenuItemRecord::id);
        if (found != menu.items.end()) return &*found;
    }
    return nullptr;
}

MenuList ReadMenusIni(const std::string& path, std::string& damage) {
    // Set before the keys are checked, since NoteDamage leaves an earlier fault in place;
    // otherwise the message would name a missing key instead of the missing file.
    if (!FileExists(path)) damage = "文件不存在";
    const IniFile bar(path, "SysMenu");
    NoteDamage(damage, "SysMenu", Missing(bar, {"MenuCount"}));
    MenuList list{bar.Text("IconPathname")};

    std::uint16_t nextId = kFirstCommandId;
    const int menuCount = ReadCount(bar, "MenuCount");
    for (int number = 1; number <= menuCount; ++number) {
        const std::string name = Format("SysMenu%d", number);
        list.menus.push_back(ReadMenu(IniFile(path, name), name, nextId, damage));
    }

    const int entryCount = ReadCount(IniFile(path, "MenuTree"), "ItemCount");
    for (int number = 1; number <= entryCount; ++number) {
        const std::string name = Format("MenuTreeItem%d", number);
        const IniFile entry(path, name);
        NoteDamage(damage, name, Missing(entry, {"Text"}));  // a group of the tree has no command
        list.tree.push_back(
            {entry.Text("Text"), entry.Text("ModelName"), entry.Text("OperationID"), entry.Int("ParentItemNo")});
    }
    return list;
}

std::string InstalledMenusPath() {
    return GetHostFolder() + "\\Config\\Default\\Menus.ini";
}

std::string LoadMenus(const std::string& path, MenuList& menus) {
    std::string damage;
    menus = ReadMenusIni(path, damage);
    if (damage.empty()) return {};
    std::string damageOfInstalled;
    MenuList installed = ReadMenusIni(InstalledMenusPath(), damageOfInstalled);
    // Only a copy without a fault takes over. Otherwise `menus` keeps whatever could be read from
    // the damaged file.
    const bool replaced = damageOfInstalled.empty();
    if (replaced) menus = std::move(installed);
    return Format("菜单配置文件%s已损坏：%s。%s", path, damage,
                  replaced ? "已改用安装时的菜单。" : "安装时的菜单也无法读出，有些菜单可能缺失！");
}
