#include "frame/main_window/system_menu.h"

#include "bus/bus_call.h"
#include "bus/calls/global_data_calls.h"
#include "frame/panes/frame_pane.h"
#include "resources/frame_ids.h"

namespace {

bool IsOffered(const MenuItemRecord& item) {
    if (item.type.empty() && !item.busName.empty() && !IsModuleMenuAvailable(item.busName, item.parameter))
        return false;
    // A certificate login has no password to unlock with.
    if (item.command == "_LockConsole" && GetLoginInfo().IsCertificateLogin()) return false;
    return item.busName != kOptionalContract || GetQuotationStatus();
}

// Null when nothing of the menu is offered.
std::unique_ptr<CxPopupMenu> BuildPopup(CxMenuBar& bar, const MenuRecord& menu) {
    auto popup = std::make_unique<CxPopupMenu>();
    popup->Create(IDC_MAIN_MENU_BAR, std::ssize(menu.items), &bar);
    popup->SetColors(kBlack, kMenuRowColor);

    // Items left out may bring two lines together: they are drawn as one.
    bool lastIsSeparator = false;
    for (const MenuItemRecord& item : menu.items) {
        if (item.IsSeparator()) {
            if (!lastIsSeparator) popup->AppendItem("", item.id, MenuItemKind::Separator);
            lastIsSeparator = true;
        } else if (IsOffered(item)) {
            popup->AppendItem(item.caption, item.id);
            lastIsSeparator = false;
        }
    }
    return popup->GetItemCount() > 0 ? std::move(popup) : nullptr;
}

}  // namespace

void BuildSysMenu(CxMenuBar& bar, const MenuList& list) {
    bar.ClearItems();
    bar.SetColors(kBlack, kMenuRowColor);
    for (const MenuRecord& menu : list.menus) {
        bar.AppendItem(menu.title, kMenuCancelled, MenuItemKind::Text, BuildPopup(bar, menu));
    }
}

void RunMenuItem(const MenuItemRecord& item) {
    if (item.parameter.empty()) {
        SendBus(kFrameWindow, item.command.c_str(), {item.busName});
    } else {
        SendBus(item.busName.c_str(), item.command.c_str(), {item.parameter});
    }
}
