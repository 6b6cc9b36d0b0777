// Settlesheet.dll: the broker's settlement statements.
#include "bus/window_commands.h"
#include "resources/settlesheet_ids.h"
#include "services/settlesheet/settlesheet_dlg.h"

namespace {

RenewedMainWindow<CSettlesheetDlg> theWindow(IDD_SETTLESHEET);

}  // namespace

void InitBusModule() {
    RegisterBusModule(kSettlesheet);
}

int LocalDoDataTransfer(const BusCall& call) {
    if (!call.Is("_SettlesheetPrint")) return theWindow.Dispatch(call);
    // Print returns nothing and tells the trader itself when there is no statement or printing
    // fails, so the caller gets 1 in those cases too.
    theWindow.Made().Print();
    return 1;
}
