// Entrytally.dll: the summary of the day's orders.
#include "bus/window_commands.h"
#include "resources/tally_ids.h"
#include "services/entrytally/entrytally_dlg.h"

namespace {

RenewedMainWindow<CEntrytallyDlg> theWindow(IDD_ENTRYTALLY);

}  // namespace

void InitBusModule() {
    RegisterBusModule(kEntrytally);
}

int LocalDoDataTransfer(const BusCall& call) {
    return call.Is(kReceiveComData) ? theWindow.Made().ReceiveComData(call) : theWindow.Dispatch(call);
}
