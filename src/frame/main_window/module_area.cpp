#include "frame/main_window/module_area.h"

#include <vector>

#include "frame/config/colors_file.h"
#include "frame/main_window/frame_popup_dlg.h"

namespace {

ModuleEntry* theCurrentModule = nullptr;

std::vector<ModuleEntry*> AreaModules() {
    std::vector<ModuleEntry*> modules;
    if (ModuleEntry* const mainArea = theModuleTable.MainArea()) modules.push_back(mainArea);
    for (ModuleEntry& module : theModuleTable.Modules()) {
        if (module.IsWindowModule()) modules.push_back(&module);
    }
    return modules;
}

const ModuleEntry* EnabledBottomStrip() {
    return theSettings.showBottomStrip ? theModuleTable.BottomStrip() : nullptr;
}

void Move(const ModuleEntry& module, const CRect& to) {
    module.Send("_MoveWindow", {to.left, to.top, to.right, to.bottom});
}

void FocusIfOrderArea(const ModuleEntry& module) {
    if (module.Is(kPlainticket)) module.Send("_SetFocus");
}

// False when the module refused; it is then still the current one.
bool SwitchTo(const std::string& busName) {
    if (IsCurrentModule(busName)) {
        FocusIfOrderArea(*theCurrentModule);
        return true;
    }
    const std::string previous = theCurrentModule ? theCurrentModule->busName : "";
    if (theCurrentModule) theCurrentModule->Send("_HideWindow");

    ModuleEntry* const module = theModuleTable.FindModuleEntry(busName);
    if (module && (module->IsWindowModule() || module->type == ModuleType::MainArea)) {
        theCurrentModule = module;
        module->previousModule = previous;
        if (!module->Send("_ShowWindow")) return false;
        FocusIfOrderArea(*module);
    } else {
        theCurrentModule = theModuleTable.MainArea();
        if (theCurrentModule) theCurrentModule->Send("_ShowWindow");
    }
    if (theFrameWindow) theFrameWindow->MarkModule(busName);
    return true;
}

}  // namespace

void CreateModuleWindows(CWnd& mainWindow) {
    std::vector<ModuleEntry*> modules = AreaModules();
    if (ModuleEntry* const strip = theModuleTable.BottomStrip()) {
        modules.insert(modules.begin() + (theModuleTable.MainArea() ? 1 : 0), strip);
    }
    for (ModuleEntry* module : modules) {
        if (!module->Send("_CreateWindow", {&mainWindow})) module->type = ModuleType::NoWindow;
        module->Send("_SetWindowColor", {&theWindowColors});
    }
    ForgetCurrentModule();
}

void MoveModuleWindows(const CRect& moduleArea, const CRect& bottomStrip) {
    if (const ModuleEntry* const strip = EnabledBottomStrip()) Move(*strip, bottomStrip);
    for (const ModuleEntry* module : AreaModules()) Move(*module, moduleArea);
}

void SendToShownModules(const char* command) {
    const bool stripCovered = theCurrentModule && theCurrentModule->type == ModuleType::WindowOverStrip;
    if (EnabledBottomStrip() && !stripCovered) EnabledBottomStrip()->Send(command);
    if (!theCurrentModule) theCurrentModule = theModuleTable.MainArea();
    if (theCurrentModule) theCurrentModule->Send(command);
}

void SelectModule(const std::string& busName) {
    // While the pop-up order window was open, another module may have been selected. That choice stands.
    if (SwitchTo(busName) || !IsCurrentModule(busName)) return;
    const std::string previous = theCurrentModule->previousModule;
    if (previous.empty() || !SwitchTo(previous)) ForgetCurrentModule();
}

const ModuleEntry* CurrentModule() {
    return theCurrentModule;
}

bool IsCurrentModule(std::string_view busName) {
    return theCurrentModule && theCurrentModule->Is(busName);
}

void ForgetCurrentModule() {
    theCurrentModule = nullptr;
}
