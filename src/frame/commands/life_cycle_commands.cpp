// What the host drives, on its own thread: `_Initialize`, `_CreateWindow` for each login, and `_Terminate`.
#include "frame/commands/dispatcher.h"
#include "frame/config/colors_file.h"
#include "frame/config/frame_file.h"
#include "frame/config/menus_file.h"
#include "frame/config/modules_file.h"
#include "frame/keys/shortcut_library.h"
#include "frame/log/frame_log.h"
#include "frame/router/module_table.h"

namespace {

FrameFile theFrameFile;

// A failure leaves what was loaded before it; the host then sends `_Terminate`.
int FrameInitialize(const BusCall& call) {
    enum Item { ModulesPath, FramePath, MenusPath, ColorsPath, ItemCount };
    const auto path = [&](Item item) { return std::string(call.Text(item)); };

    std::string error;
    if (!theShortcuts.Bind(error)) return call.Fail(error);
    if (!call.HasItems(ItemCount)) return 0;

    const std::vector<ModuleConfigRecord> modules = ReadModulesIni(path(ModulesPath));
    theSettings = theFrameFile.ReadFrameIni(path(FramePath), [](const LogSettings& log) { return theLog.Open(log); });
    theMenus = ReadMenusIni(path(MenusPath));
    theWindowColors = ReadColorIni(path(ColorsPath));
    if (modules.empty()) return 0;

    for (const ModuleConfigRecord& module : modules) {
        if (!theModuleTable.LoadModuleDll(module, error)) return call.Fail(error);
    }
    // The table is complete: threads that use the bus may start from here on.
    return 1;
}

int FrameTerminate(const BusCall&) {
    theShortcuts.Release();
    // The frame's own threads must have ended before the modules go.
    theModuleTable.UnloadModules();
    theLog.Close();
    return 1;
}

constexpr FrameCommand kCommands[] = {
    {"_Initialize", FrameInitialize},
    {"_Terminate", FrameTerminate},
};

}  // namespace

CommandTable LifeCycleCommands() {
    return kCommands;
}
