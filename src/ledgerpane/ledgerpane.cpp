#include <optional>

#include "bus/bus_names.h"
#include "bus/module.h"
#include "ledgerpane/main_window.h"
#include "ledgerpane/positions/fund_refresh.h"

void InitBusModule() {
    RegisterBusModule(kLedgerpane);
}

int LocalDoDataTransfer(const BusCall& call) {
    // The one command that comes from other threads too. It is answered without the window, which only the host's
    // thread touches.
    if (call.Is(kRefreshFundsCommand)) {
        SetFundRefreshFlag(call.Int(0) != 0);
        return 1;
    }
    static std::optional<CQueryMainDlg> window;
    // After a new login nothing of the previous account may be left, so its window object is not used again.
    if (!window || (call.Is("_CreateWindow") && window->WasClosed())) window.emplace();
    return window->Routes().Dispatch(call);
}
