// Credrenew.dll: changing the account's passwords.
#include "bus/window_commands.h"
#include "resources/credrenew_ids.h"
#include "services/credrenew/credrenew_dlg.h"

namespace {

RenewedMainWindow<CCredrenewDlg> theWindow(IDD_CREDRENEW);

}  // namespace

void InitBusModule() {
    RegisterBusModule(kCredrenew);
}

int LocalDoDataTransfer(const BusCall& call) {
    if (!call.Is(kReceiveComData)) return theWindow.Dispatch(call);
    if (RequestRecord* record = call.Pointer<RequestRecord>(0)) OnPasswordChangeReply(*record);
    return 1;
}
