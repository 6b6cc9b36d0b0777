// OptionalContract.dll: the window in which the trader chooses the contracts of the group "自选".
#include "bus/module.h"

#include "bus/bus_names.h"
#include "bus/calls/frame_calls.h"
#include "standins/optionalcontract/optional_contracts_dialog.h"

namespace {

void CALLBACK RunDialog(HWND mainWindow, UINT, UINT_PTR timer, DWORD) {
    ::KillTimer(mainWindow, timer);
    OptionalContractsDialog(CWnd::FromHandle(mainWindow)).DoModal();
}

// The answer 0 makes the frame bring the earlier module back, and the dialog then opens over that.
int ShowWindow() {
    ::SetTimer(GetMainWndHandle(), reinterpret_cast<UINT_PTR>(&RunDialog), USER_TIMER_MINIMUM, RunDialog);
    return 0;
}

}  // namespace

void InitBusModule() {
    RegisterBusModule(kOptionalContract);
}

int LocalDoDataTransfer(const BusCall& call) {
    return call.Is("_ShowWindow") ? ShowWindow() : call.Is("_CreateWindow");
}
