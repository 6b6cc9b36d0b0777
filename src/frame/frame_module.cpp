// The frame as the router of the bus: it answers its own name and passes every other call on, unchanged.
#include "bus/module.h"
#include "frame/commands/dispatcher.h"
#include "frame/router/module_table.h"

namespace {

int Forward(const BusCall& call, BusEntry* DllLink::*entry) {
    const ModuleEntry* module = call.module ? theModuleTable.FindModuleEntry(call.module) : nullptr;
    if (!module) return call.Fail("指定的访问模块没有建立！");
    if (!(module->*entry)) return call.Fail("指定的访问模块DLL接口没有建立！");
    return call.ForwardTo(module->*entry);
}

int LinkHostModule(const BusCall& call) {
    return AcceptDllLink(call, kFrameWindow, theModuleTable.Host());
}

}  // namespace

void InitBusModule() {
    RegisterBusRouter(kFrameWindow,
                      {
                          .link = LinkHostModule,
                          .call = [](const BusCall& call) { return Forward(call, &DllLink::doDataTransfer); },
                          .asyncCall = [](const BusCall& call) { return Forward(call, &DllLink::saDoDataTransfer); },
                      });
}

int LocalDoDataTransfer(const BusCall& call) {
    return FrameDispatch(call);
}
