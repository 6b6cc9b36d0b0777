// Stopguard.dll: the special-order windows. All commands run on the host's thread.
#include <memory>

#include "bus/bus_names.h"
#include "bus/module.h"
#include "stopguard/replies.h"
#include "stopguard/special_order_windows.h"

namespace {

// Made anew for each main window, and so for each login.
std::unique_ptr<SpecialOrderWindows> theWindows;

// The main window is kept by reference, so it has to outlive the windows made here, up to
// _Terminate or the next _CreateWindow.
int CreateWindows(const BusCall& call) {
    if (!call.table) return call.Fail("参数表不能为空！");
    CWnd* const mainWindow = call.Pointer<CWnd>(0);
    if (!mainWindow) return call.Fail("参数表必须包含一个参数！");
    // Without this, make_unique would build the new windows while the old ones still exist.
    theWindows.reset();
    theWindows = std::make_unique<SpecialOrderWindows>(*mainWindow);
    return 1;
}

// LoadAndShow resets the panel, so the record can be filled in only after it. Without a record, or
// when the window could not be made, nothing happens.
template <class Record, class Panel>
void BeginModify(PanelWindow<Panel>& window, const Record* record) {
    if (!record || !window.frame.IsWindow()) return;
    window.frame.LoadAndShow();
    window.panel.BeginModify(*record);
}

// Runs only while the windows exist. Apart from the linked results and the replies, which bring
// their own result, it answers 1 even when a parameter is missing.
int AnswerForWindows(SpecialOrderWindows& windows, const BusCall& call) {
    if (call.Is(kRelatedOrderPlain) || call.Is(kRelatedOrderProfitLoss)) {
        return RouteLinkedOrderResult(windows, ReadLinkedOrderResult(call), call.Is(kRelatedOrderProfitLoss));
    }
    if (call.Is(kReceiveComData)) {
        if (auto* const reply = call.Pointer<RequestRecord>(0)) return RouteReply(windows, *reply);
    } else if (call.Is("_BatchOrderDoCommit")) {
        windows.Batch().panel.Runs().CommitSentOrders();
    } else if (call.Is("_SelectOrderItem")) {
        if (call.Count() > 0) windows.Select(call.Text(0));
    } else if (call.Is("_SetOrderInput")) {
        if (const auto* const order = call.ResultAs<OrderInputRecord>()) windows.SetOrderInput(*order);
    } else if (call.Is("_ModifyTermOdd")) {
        BeginModify(windows.Condition(), call.Pointer<ConditionModifyRecord>(0));
    } else if (call.Is("_ModifyYSOrder")) {
        // The accessor makes the window before BeginModify tests the record, so even a command
        // without one can create it.
        BeginModify(windows.ProfitLoss(), call.Pointer<WinLossModifyRecord>(0));
    } else if (COrderWindowDlg* const open = windows.OpenWindow()) {
        if (call.Is("_HideWindow")) open->HideWindow();
        if (call.Is("_ShowWindow")) open->ShowWindow(SW_SHOW);
    }
    return 1;
}

}  // namespace

void InitBusModule() {
    RegisterBusModule(kStopguard);
}

// Unlike other modules, this one answers 1 to a command that it does not know.
int LocalDoDataTransfer(const BusCall& call) {
    if (call.Is("_CreateWindow")) return CreateWindows(call);
    if (call.Is("_Terminate")) {
        theWindows.reset();
    } else if (call.Is("_GetPopupWindowType")) {
        auto* const open = call.ResultAs<OpenOrderWindow>();
        // The query is answered without windows too: before _CreateWindow and after _Terminate the
        // type is None.
        if (open) *open = theWindows ? theWindows->GetOpenWindowType() : OpenOrderWindow::None;
    } else if (theWindows) {
        return AnswerForWindows(*theWindows, call);
    }
    return 1;
}
