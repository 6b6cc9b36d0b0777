#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "bus/dll_link.h"

// Any other value is a module without a window, too.
enum class ModuleType : std::int16_t {
    NoWindow = 0,
    Window = 1,
    WindowOverStrip = 2,  // the bottom strip is hidden while it is current
    MainArea = 3,
    BottomStrip = 4,
};

// One module of the modules file.
struct ModuleConfigRecord {
    ModuleType type = ModuleType::NoWindow;
    std::string path;
};

struct ModuleEntry : DllLink {
    ModuleType type = ModuleType::NoWindow;
    std::string previousModule;  // shown in the module area before this one was selected

    bool IsLoaded() const { return module != nullptr; }
    bool Is(std::string_view name) const { return name == busName; }
    bool IsWindowModule() const { return type == ModuleType::Window || type == ModuleType::WindowOverStrip; }
    // Straight to this module, whoever else may bear its name.
    int Send(const char* command, ParamTable items = {}) const;
};

// The host and the loaded modules. It is written on the host's thread, before worker threads start and after they
// stopped, so lookups take no lock. An entry never moves.
class ModuleTable {
public:
    static constexpr std::size_t kCapacity = 128;

    ModuleEntry& Host() { return m_host; }
    // Null when no such module is loaded.
    ModuleEntry* MainArea() { return m_mainArea.IsLoaded() ? &m_mainArea : nullptr; }
    ModuleEntry* BottomStrip() { return m_bottomStrip.IsLoaded() ? &m_bottomStrip : nullptr; }
    // All the others, in load order.
    std::span<ModuleEntry> Modules() { return {m_modules.data(), m_count}; }

    // Of several with one name: the host, the main area, the bottom strip, then the first loaded.
    ModuleEntry* FindModuleEntry(std::string_view busName);

    bool LoadModuleDll(const ModuleConfigRecord& record, std::string& error);
    // Lets the modules stop their threads.
    void TerminateModules();
    // Only after that. The host stays linked.
    void UnloadModules();

private:
    ModuleEntry m_host;
    ModuleEntry m_mainArea;
    ModuleEntry m_bottomStrip;
    std::array<ModuleEntry, kCapacity> m_modules;
    std::size_t m_count = 0;
};

extern ModuleTable theModuleTable;
