// Prefdesk.dll: the system settings.
#include "bus/window_commands.h"
#include "prefdesk/system_param_dlg.h"
#include "resources/prefdesk_ids.h"

namespace {

CSystemParamDlg theWindow;

}  // namespace

void InitBusModule() {
    RegisterBusModule(kPrefdesk, theWindow, IDD_SYSTEM_PARAM);
}

int LocalDoDataTransfer(const BusCall& call) {
    return DispatchWindowCommand(call);
}
