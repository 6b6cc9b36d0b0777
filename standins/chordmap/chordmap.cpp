// Shortcut keys from Config\Common\Chordmap.ini. Only the host's thread calls.
#include "outside/chordmap.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "bus/files.h"
#include "bus/ini_file.h"
#include "bus/text.h"

namespace {

// A scan code, with these for the keys held.
constexpr int kControl = 0x10000;
constexpr int kShift = 0x20000;

struct Assignment {
    std::string name;
    int chord = 0;

    bool operator==(const Assignment&) const = default;
};
using Group = std::map<int, Assignment>;  // by action

std::map<int, Group> theGroups;  // each is read when it is first asked for
std::string theMainVariety;
std::string theSettingsPath;  // chosen at the first use, and again after the trader has edited the file
std::string theFault;

std::string TradersPath() {
    return CommonConfigPath("Chordmap.ini");
}

// The installation's copy, which nothing writes.
std::string InstalledPath() {
    return GetHostFolder() + "\\Config\\Default\\Chordmap.ini";
}

// The lines of a group's section, each "action=key".
std::vector<std::string> GroupLines(const std::string& path, int number) {
    char lines[4096] = {};
    GetPrivateProfileSectionA(Format("Group%d", number).c_str(), lines, sizeof lines, path.c_str());
    std::vector<std::string> found;
    for (const char* line = lines; *line; line += std::strlen(line) + 1) {
        if (!TrimText(line).empty() && !TrimText(line).starts_with(';')) found.emplace_back(line);
    }
    return found;
}

// 0 for a name that is no key.
int ParseChord(std::string_view name) {
    int held = 0;
    for (const auto& [prefix, flag] : {std::pair<std::string_view, int>{"Ctrl+", kControl}, {"Shift+", kShift}}) {
        if (!name.starts_with(prefix)) continue;
        name.remove_prefix(prefix.size());
        held |= flag;
    }
    const int functionKey = name.starts_with('F') ? ToInt(name.substr(1)) : 0;
    if (functionKey >= 1 && functionKey <= 12) return held | MapVirtualKeyA(VK_F1 + functionKey - 1, MAPVK_VK_TO_VSC);
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return held | MapVirtualKeyA(name[0], MAPVK_VK_TO_VSC);
    return 0;
}

std::string_view KeyNameOf(std::string_view line) {
    return TrimText(line.substr(line.find('=') + 1));
}

// The trader's file, unless it has no assignment for the global keys and the normal order area: then the
// installation's. What is wrong is noted once, for the frame to tell.
const std::string& SettingsPath() {
    if (theSettingsPath.empty()) {
        const std::string traders = TradersPath();
        std::vector<std::string> unreadable;
        int readable = 0;
        for (const int number : {0, 1}) {
            for (const std::string& line : GroupLines(traders, number)) {
                if (ParseChord(KeyNameOf(line)) && ToInt(line) > 0) {
                    ++readable;
                } else {
                    unreadable.push_back(Format("[Group%d]中%s", number, line.substr(0, 32)));
                }
            }
        }
        std::string fault = !FileExists(traders) ? "文件不存在" : readable == 0 ? "其中没有一个快捷键" : "";
        for (const std::string& line : unreadable) fault += (fault.empty() ? "" : "、") + line;
        if (!unreadable.empty() && readable > 0) fault += "不是快捷键";
        const bool installed = readable == 0 && FileExists(InstalledPath());
        theFault = fault.empty() ? ""
                                 : Format("快捷键配置文件%s有误：%s。%s", traders, fault,
                                          installed ? "已改用安装时的快捷键。" : "这些快捷键没有采用。");
        theSettingsPath = installed ? InstalledPath() : traders;
    }
    return theSettingsPath;
}

Group ReadGroup(int number) {
    Group group;
    for (const std::string& line : GroupLines(SettingsPath(), number)) {
        const std::string_view name = KeyNameOf(line);
        const int chord = ParseChord(name);
        if (chord && ToInt(line) > 0) group[ToInt(line)] = {std::string(name), chord};
    }
    return group;
}

const Group& FindGroup(int number) {
    const auto found = theGroups.find(number);
    return found != theGroups.end() ? found->second : theGroups[number] = ReadGroup(number);
}

}  // namespace

unsigned char WINAPI ShortcutKey_Setup(int, int, const void*) {
    const std::string text = Format("快捷键在下面的文件中设置。修改并保存后，按“确定”生效。\n\n%s", TradersPath());
    MessageBoxA(GetActiveWindow(), text.c_str(), "快捷键设置", MB_OK | MB_ICONINFORMATION);
    theSettingsPath.clear();
    const std::map<int, Group> earlier = std::exchange(theGroups, {});
    return std::ranges::any_of(earlier, [](const auto& group) { return group.second != FindGroup(group.first); });
}

// The key's flags take part in the comparison, so a key that is held down acts once.
int WINAPI ShortcutKey_Query(int, int key, int group, int) {
    const int chord = (key & ~(KF_DLGMODE | KF_MENUMODE)) | (GetKeyState(VK_CONTROL) < 0 ? kControl : 0) |
                      (GetKeyState(VK_SHIFT) < 0 ? kShift : 0);
    for (const auto& [action, assignment] : FindGroup(group)) {
        if (assignment.chord == chord) return action;
    }
    return 0;
}

const char* WINAPI ShortcutKey_QueryName(int, int action, int group, int) {
    const Group& assignments = FindGroup(group);
    const auto found = assignments.find(action);
    return found == assignments.end() ? nullptr : found->second.name.c_str();
}

const char* WINAPI ShortcutKey_GetSettingsFault(int) {
    SettingsPath();
    return theFault.empty() ? nullptr : theFault.c_str();
}

const char* WINAPI ShortcutKey_GetMainVarietyCode(int) {
    theMainVariety = IniFile(SettingsPath(), "Variety").Text("Main");
    return theMainVariety.empty() ? nullptr : theMainVariety.c_str();
}
