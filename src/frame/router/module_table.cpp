#include "frame/router/module_table.h"

#include <algorithm>

#include "bus/module.h"
#include "bus/text.h"
#include "winkit/app.h"

ModuleTable theModuleTable;

namespace {

bool Link(const ModuleConfigRecord& record, ModuleEntry& entry, std::string& error) {
    const auto fail = [&](std::string text) {
        error = std::move(text);
        return false;
    };
    LoadedLibrary library(record.path);
    if (!library) return fail(Format("装载功能模块的动态连接库失败：%s！", record.path));

    BusEntry* const call = FindBusEntry(library.Handle(), "DoDataTransfer");
    BusEntry* const asyncCall = FindBusEntry(library.Handle(), "SADoDataTransfer");
    if (!call || !asyncCall) return fail("取得功能模块动态连接库的函数指针失败！");

    std::string busName;
    if (!OfferDllLink(call, GetOwnModule(), kFrameWindow, busName, error)) return fail("建立功能模块DLL接口失败！");

    entry = {{library.Detach(), call, asyncCall}, record.type};
    CopyText(entry.busName, busName);
    return true;
}

void Unload(ModuleEntry& entry) {
    if (entry.IsLoaded() && !FreeLibrary(entry.module)) AppMessageBox(entry.busName);
    entry = {};
}

}  // namespace

int ModuleEntry::Send(const char* command, ParamTable items) const {
    return doDataTransfer(busName, command, &items, nullptr, 0, nullptr, 0);
}

ModuleEntry* ModuleTable::FindModuleEntry(std::string_view busName) {
    for (ModuleEntry* slot : {&m_host, &m_mainArea, &m_bottomStrip}) {
        if (slot->Is(busName)) return slot;
    }
    for (ModuleEntry& entry : Modules()) {
        if (entry.Is(busName)) return &entry;
    }
    return nullptr;
}

bool ModuleTable::LoadModuleDll(const ModuleConfigRecord& record, std::string& error) {
    if (record.type == ModuleType::MainArea) return Link(record, m_mainArea, error);
    if (record.type == ModuleType::BottomStrip) return Link(record, m_bottomStrip, error);
    if (m_count == kCapacity) {
        error = Format("功能模块超过%d个，不能装载：%s！", kCapacity, record.path);
        return false;
    }
    if (!Link(record, m_modules[m_count], error)) return false;
    ++m_count;
    return true;
}

void ModuleTable::TerminateModules() {
    for (const ModuleEntry& entry : Modules()) entry.Send("_Terminate");
}

void ModuleTable::UnloadModules() {
    Unload(m_mainArea);
    Unload(m_bottomStrip);
    // The communication module goes last: the others' destructors still use its table set.
    for (ModuleEntry& entry : Modules()) {
        if (!entry.Is(kCommunication)) Unload(entry);
    }
    std::ranges::for_each(Modules(), Unload);
    m_count = 0;
}
