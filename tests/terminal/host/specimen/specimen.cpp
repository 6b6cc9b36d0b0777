// A window with the controls that the driver must be able to work. Its title tells the last command that it got.
#include "bus/module.h"
#include "bus/text.h"
#include "controls/grid/grid.h"
#include "winkit/common_controls.h"
#include "winkit/controls.h"

namespace {

// The one object is static, but its window and controls come into being only when Open is called.
class Specimen : public CWnd {
public:
    // The window is created first because the controls become its children. Tabs, combo box and
    // grid columns share the titles "title 0" to "title 7".
    bool Open() {
        constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
        CreateEx(0, RegisterWindowClass("Specimen", 0), "specimen", WS_CAPTION | WS_VISIBLE, {200, 200, 620, 520},
                 nullptr);
        m_tabs.CreateChild(WC_TABCONTROLA, "", kChild, {0, 0, 200, 30}, this, 1);
        m_combo.Create(kChild | CBS_DROPDOWNLIST, {220, 0, 400, 200}, this, 2);
        m_grid.Create(8, 0, {0, 40, 400, 280}, this, 3, kChild);
        for (int key = 0; key < 8; ++key) {
            std::string title = Format("title %d", key);
            TCITEMA tab{.mask = TCIF_TEXT, .pszText = title.data()};
            m_tabs.SendMessage(TCM_INSERTITEMA, key, &tab);
            m_combo.AddString(title);
            m_grid.AddColumn(title, 16, GridAlign::Left, 100);
        }
        // Each cell tells its own place, so a driver that reads row 12, column 3 must get "12/3".
        for (int row = 0; row < 50; ++row) {
            m_grid.InsertRow(row);
            for (int key = 0; key < 8; ++key) m_grid.SetCellText(row, key, Format("%d/%d", row, key));
        }
        return m_grid.AppendMenuItem("first", 71) && m_grid.AppendMenuItem("second", 72);
    }

protected:
    // Menu item 71 turns the title into "command 71" and the notification code, which another
    // process can read from the window.
    bool OnCommand(UINT id, UINT code, HWND) override {
        SetWindowText(Format("command %d %d", id, code));
        return true;
    }

private:
    CTabCtrl m_tabs;
    CComboBox m_combo;
    CxGrid m_grid;
} theSpecimen;

}  // namespace

void InitBusModule() {
    RegisterBusModule("_Specimen");
}

// A call of another name returns 0 and creates no window.
int LocalDoDataTransfer(const BusCall& call) {
    return call.Is("Open") && theSpecimen.Open();
}
