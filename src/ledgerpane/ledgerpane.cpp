#include <optional>

#include "bus/bus_names.h"
#include "bus/module.h"
#include "ledgerpane/main_window.h"

void InitBusModule() {
    RegisterBusModule(kLedgerpane);
}

int LocalDoDataTransfer(const BusCall& call) {
    static std::optional<CQueryMainDlg> window;
    // After a new login nothing of the previous account may be left, so its window object is not used again.
    if (!window || (call.Is("_CreateWindow") && window->WasClosed())) window.emplace();
    return window->Routes().Dispatch(call);
}
