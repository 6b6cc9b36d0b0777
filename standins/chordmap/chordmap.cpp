// Shortcut keys from Config\Common\Chordmap.ini. Only the host's thread calls.
#include "outside/chordmap.h"

#include <algorithm>
#include <map>
#include <utility>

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

std::string SettingsPath() {
    return CommonConfigPath("Chordmap.ini");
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

Group ReadGroup(int number) {
    char lines[4096] = {};
    GetPrivateProfileSectionA(Format("Group%d", number).c_str(), lines, sizeof lines, SettingsPath().c_str());
    Group group;
    for (std::string_view line = lines; !line.empty(); line = line.data() + line.size() + 1) {
        const std::string_view name = TrimText(line.substr(line.find('=') + 1));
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
    const std::string text = Format("快捷键在下面的文件中设置。修改并保存后，按“确定”生效。\n\n%s", SettingsPath());
    MessageBoxA(GetActiveWindow(), text.c_str(), "快捷键设置", MB_OK | MB_ICONINFORMATION);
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

const char* WINAPI ShortcutKey_GetMainVarietyCode(int) {
    theMainVariety = IniFile(SettingsPath(), "Variety").Text("Main");
    return theMainVariety.empty() ? nullptr : theMainVariety.c_str();
}
