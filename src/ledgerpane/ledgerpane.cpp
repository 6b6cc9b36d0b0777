#include "bus/bus_names.h"
#include "bus/module.h"
#include "ledgerpane/main_window.h"

void InitBusModule() {
    RegisterBusModule(kLedgerpane);
}

int LocalDoDataTransfer(const BusCall& call) {
    static CQueryMainDlg window;
    return window.Routes().Dispatch(call);
}
