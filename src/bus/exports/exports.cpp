// The module side of the command bus. The identity is written at load and the link at linking, both before any worker
// thread starts; afterwards they are only read, so calls take no lock.
#include "bus/dll_link.h"
#include "bus/module.h"

namespace {

HMODULE theOwnModule;
const char* theBusName = "";
DllLink theRouter;

int ForwardTo(BusEntry* routerEntry, const BusCall& call) {
    if (!call.module) return 0;
    return routerEntry ? call.ForwardTo(routerEntry) : call.Fail("没有与接口模块建立连接！");
}

BusRoutes theRoutes = {
    .link = [](const BusCall& call) { return AcceptDllLink(call, theBusName, theRouter); },
    .call = [](const BusCall& call) { return ForwardTo(theRouter.doDataTransfer, call); },
    .asyncCall = [](const BusCall& call) { return ForwardTo(theRouter.saDoDataTransfer, call); },
};

// No module works through the asynchronous entry: such work goes to `_Communication` `_SADoFunction`.
int LocalSADoDataTransfer(const BusCall&) {
    return 0;
}

// A table that cannot be read is refused before anything reads it; a call that is passed on is not read here.
int Answer(int (*handler)(const BusCall&), const BusCall& call) {
    return call.HasReadableTable() ? handler(call) : 0;
}

int Route(const BusCall& call) {
    if (call.Is(kCreateDllLink)) return Answer(theRoutes.link, call);
    return call.IsFor(theBusName) ? Answer(LocalDoDataTransfer, call) : theRoutes.call(call);
}

int RouteAsync(const BusCall& call) {
    return call.IsFor(theBusName) ? LocalSADoDataTransfer(call) : theRoutes.asyncCall(call);
}

}  // namespace

void RegisterBusModule(const char* busName) {
    theBusName = busName;
}

void RegisterBusRouter(const char* busName, const BusRoutes& routes) {
    theBusName = busName;
    theRoutes = routes;
}

HMODULE GetOwnModule() {
    return theOwnModule;
}

extern "C" int WINAPI DoDataTransfer(const char* module, const char* command, ParamTable* table, void* result,
                                     int resultSize, char* error, int errorSize) {
    return AnswerGuarded(Route, {module, command, table, result, resultSize, error, errorSize});
}

extern "C" int WINAPI SADoDataTransfer(const char* module, const char* command, ParamTable* table, void* result,
                                       int resultSize, char* error, int errorSize) {
    return AnswerGuarded(RouteAsync, {module, command, table, result, resultSize, error, errorSize});
}

extern "C" BOOL WINAPI DllMain(HINSTANCE library, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) {
        theOwnModule = library;
        InitBusModule();
    }
    return TRUE;
}
