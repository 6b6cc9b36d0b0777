// Each copy of this library takes its file's name as its bus name, and hands every call to the host's spy entry.
#include <string>

#include "bus/module.h"

namespace {

int Report(const BusCall& call) {
    BusEntry* entry = nullptr;
    return SendBus(kHostshell, "_GetSpyEntry", {}, Into(entry)) ? call.ForwardTo(entry) : 0;
}

struct Identity {
    std::string busName;
    ~Identity() { Report({busName.c_str(), "unloaded"}); }
} theIdentity;

}  // namespace

void InitBusModule() {
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(GetOwnModule(), path, sizeof path);
    const std::string folderAndFile(path, length);
    const std::string file = folderAndFile.substr(folderAndFile.rfind('\\') + 1);
    theIdentity.busName = file.substr(0, file.find('.'));
    RegisterBusModule(theIdentity.busName.c_str());
}

int LocalDoDataTransfer(const BusCall& call) {
    return Report(call);
}
