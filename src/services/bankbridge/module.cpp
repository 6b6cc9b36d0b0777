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
        return record && theWindow.Made().OnReply(*record);
    }
    if (call.Is("_ReciveMessage")) {
        using namespace KeyMessageItem;
        const UINT message = LOWORD(call.Int(Message)), key = LOWORD(call.Int(VirtualKey));
        // Every module hears the Alt keys: only a page's makes the window.
        return CBankTransferSheet::IsPageKey(message, key) && theWindow.Made().SelectPageByKey(message, key);
    }
    return theWindow.Dispatch(call);
}
