#include "bus/window_commands.h"
#include "controls/dialog.h"
#include "controls/edit.h"
#include "tests/winkit/templates.h"

namespace {

// Its edit tells which hook ran last, and whether the window could be seen then.
class Pane : public CxDialog {
    bool OnInitDialog() override {
        BindControl(IDC_TEST_EDIT, m_edit);
        m_edit.SetSpinRange(0, 10, 1, 0);
        return CxDialog::OnInitDialog();
    }
    void OnWindowShow() override { m_edit.SetWindowText(IsWindowVisible() ? "shown" : "too early"); }
    void OnWindowHide() override { m_edit.SetWindowText(IsWindowVisible() ? "hiding" : "too late"); }

    CxEdit m_edit;
} pane;

}  // namespace

void InitBusModule() {
    RegisterBusModule("_Pane", pane, IDD_TEST_PANE);
}

// _WithWindow stands for a command that needs the window.
int LocalDoDataTransfer(const BusCall& call) {
    return call.Is("_WithWindow") ? MakeMainWindow() : DispatchWindowCommand(call);
}
