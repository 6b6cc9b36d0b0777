// Stands in for the broker's column dialog: it shows and hides columns, and nothing else.
#include "outside/gridtailor.h"

#include <commctrl.h>

#include "controls/grid/grid_settings.h"
#include "standins/gridtailor/gridtailor_ids.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;
extern "C" ConfigGridEntry ConfigGrid;

namespace {

// Fixed columns are always shown, so they are not listed.
void ListColumns(HWND list, GridSettings& settings) {
    ListView_SetExtendedListViewStyle(list, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    RECT client;
    GetClientRect(list, &client);
    const LVCOLUMNA titles{.mask = LVCF_WIDTH, .cx = client.right - GetSystemMetrics(SM_CXVSCROLL)};
    ListView_InsertColumn(list, 0, &titles);
    for (int item = 0; settings.iFixedColumns + item < settings.iColoumnCount; ++item) {
        GridColumn& column = settings.columns[settings.iFixedColumns + item];
        const LVITEMA entry{.mask = LVIF_TEXT, .iItem = item, .pszText = column.title};
        ListView_InsertItem(list, &entry);
        ListView_SetCheckState(list, item, !column.hidden);
    }
}

// False, changing nothing, when no column would be left.
bool TakeChoice(HWND list, GridSettings& settings) {
    GridSettings chosen = settings;
    bool anyShown = settings.iFixedColumns > 0 || settings.iColoumnCount == 0;
    for (int item = 0; item < ListView_GetItemCount(list); ++item) {
        const bool shown = ListView_GetCheckState(list, item);
        chosen.columns[settings.iFixedColumns + item].hidden = !shown;
        anyShown |= shown;
    }
    if (anyShown) settings = chosen;
    return anyShown;
}

INT_PTR CALLBACK HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_INITDIALOG && message != WM_COMMAND) return FALSE;
    if (message == WM_INITDIALOG) SetWindowLongPtrA(dialog, DWLP_USER, lParam);
    auto* settings = reinterpret_cast<GridSettings*>(GetWindowLongPtrA(dialog, DWLP_USER));
    const HWND list = GetDlgItem(dialog, IDC_GRIDTAILOR_COLUMNS);

    if (message == WM_INITDIALOG) {
        ListColumns(list, *settings);
    } else if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
    } else if (LOWORD(wParam) == IDOK) {
        if (TakeChoice(list, *settings)) return EndDialog(dialog, IDOK);
        MessageBoxA(dialog, "请至少显示一列。", "设置列表", MB_OK | MB_ICONEXCLAMATION);
    }
    return TRUE;
}

}  // namespace

int WINAPI ConfigGrid(GridSettings* settings, const char*, const char*) {
    InitCommonControls();
    return settings && DialogBoxParamA(reinterpret_cast<HINSTANCE>(&__ImageBase), MAKEINTRESOURCEA(IDD_GRIDTAILOR),
                                       GetActiveWindow(), HandleMessage, reinterpret_cast<LPARAM>(settings)) == IDOK;
}
