#include "frame/keys/shortcut_library.h"

#include "bus/text.h"

ShortcutLibrary theShortcuts;

bool ShortcutLibrary::Bind(std::string& error) {
    if (!m_library) m_library = LoadedLibrary(kChordmapLibrary);
    if (!m_library) {
        error = "装载动态连接库Chordmap.dll失败！";
        return false;
    }
    const auto find = [&]<class Function>(Function& function, const char* name) {
        function = m_library.Find<Function>(name);
        if (!function) error = Format("取得设置快捷键模块接口函数指针%s失败！", name);
        return function != nullptr;
    };
    m_settingsFault = m_library.Find<decltype(m_settingsFault)>("ShortcutKey_GetSettingsFault");
    return find(m_setup, "ShortcutKey_Setup") && find(m_query, "ShortcutKey_Query") &&
           find(m_queryName, "ShortcutKey_QueryName") && find(m_mainVariety, "ShortcutKey_GetMainVarietyCode");
}

std::string ShortcutLibrary::SettingsFault() const {
    const char* const fault = m_settingsFault ? m_settingsFault(kChordmapProduct) : nullptr;
    return fault ? fault : "";
}

int ShortcutLibrary::Action(int key, ShortcutGroup group) const {
    return m_query ? m_query(kChordmapProduct, key, static_cast<int>(group), kChordmapScheme) : 0;
}

const char* ShortcutLibrary::KeyName(int action, ShortcutGroup group) const {
    return m_queryName ? m_queryName(kChordmapProduct, action, static_cast<int>(group), kChordmapScheme) : nullptr;
}

std::string ShortcutLibrary::MainVariety() const {
    const char* const code = m_mainVariety ? m_mainVariety(kChordmapProduct) : nullptr;
    return code ? code : "";
}

bool ShortcutLibrary::RunSetup(const void* contractList) const {
    return m_setup && m_setup(kChordmapProduct, kChordmapScheme, contractList);
}
