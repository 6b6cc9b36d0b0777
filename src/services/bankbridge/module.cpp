// Bankbridge.dll: transfers between the bank and the futures account.
#include "bus/window_commands.h"
#include "resources/bankbridge_ids.h"
#include "services/bankbridge/bank_transfer_sheet.h"

namespace {

RenewedMainWindow<CBankTransferSheet> theWindow(IDD_BANK_TRANSFER_SHEET);

}  // namespace

void InitBusModule() {
    RegisterBusModule(kBankbridge);
}

int LocalDoDataTransfer(const BusCall& call) {
    if (call.Is(kReceiveComData)) {
        RequestRecord* const record = call.Pointer<RequestRecord>(0);
        return record && theWindow->OnReply(*record);
    }
    if (call.Is("_ReciveMessage")) {
        using namespace KeyMessageItem;
        return theWindow->SelectPageByKey(LOWORD(call.Int(Message)), LOWORD(call.Int(VirtualKey)));
    }
    return theWindow.Dispatch(call);
}
