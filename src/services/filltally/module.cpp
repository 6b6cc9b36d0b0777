// Filltally.dll: the summary of the day's deals.
#include "bus/window_commands.h"
#include "resources/tally_ids.h"
#include "services/filltally/filltally_dlg.h"

namespace {

RenewedMainWindow<CFilltallyDlg> theWindow(IDD_FILLTALLY);

}  // namespace

void InitBusModule() {
    RegisterBusModule(kFilltally);
}

int LocalDoDataTransfer(const BusCall& call) {
    // Received data goes straight to the dialog, every other call to the window holder.
    return call.Is(kReceiveComData) ? theWindow.Made().ReceiveComData(call) : theWindow.Dispatch(call);
}
