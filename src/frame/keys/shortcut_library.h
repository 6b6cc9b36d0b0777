#pragma once

#include <string>

#include "bus/records/shortcut_records.h"
#include "outside/chordmap.h"
#include "winkit/handles.h"

// The frame's binding of Chordmap. While it is not bound, no key has an action.
class ShortcutLibrary {
public:
    bool Bind(std::string& error);
    void Release() { *this = {}; }

    int Action(int key, ShortcutGroup group) const;
    // Null when the action has no key.
    const char* KeyName(int action, ShortcutGroup group) const;
    // Empty when the trader has chosen none.
    std::string MainVariety() const;
    // Returns whether the trader changed the assignments.
    bool RunSetup(const void* contractList) const;
    // What the library finds wrong with its settings file; empty when it is sound or does not say.
    std::string SettingsFault() const;

private:
    LoadedLibrary m_library;
    decltype(&ShortcutKey_Setup) m_setup = nullptr;
    decltype(&ShortcutKey_Query) m_query = nullptr;
    decltype(&ShortcutKey_QueryName) m_queryName = nullptr;
    decltype(&ShortcutKey_GetMainVarietyCode) m_mainVariety = nullptr;
    decltype(&ShortcutKey_GetSettingsFault) m_settingsFault = nullptr;
};

extern ShortcutLibrary theShortcuts;
