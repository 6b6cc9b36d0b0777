/*
 * Builds the module tree from theMenus.tree and turns a change of selection into a bus command. An
 * item's data is its index in that list, and the lookups in FindModuleItem and OnNotify rest on
 * it, so the tree has to be filled again whenever the list changes. m_changing is set while the
 * code itself alters the tree, which keeps OnNotify from sending commands then. The panel only
 * wraps the tree pane in a frame.
 */
#include "frame/panes/menu_tree.h"

#include "bus/bus_call.h"
#include "frame/config/colors_file.h"
#include "frame/config/menus_file.h"
#include "resources/frame_ids.h"
#include "winkit/resources.h"

namespace {

constexpr int kImageSide = 16;
enum Image { ItemImage, SelectedImage, GroupImage };

}  // namespace

bool CMenuTreeChildDlg::OnInitDialog() {
    CFramePane::OnInitDialog();
    BindControl(IDC_MENU_TREE, m_tree);
    SetPaneColors({theWindowColors.treeMenuText, theWindowColors.treeMenuBack});
    m_images.Create({kImageSide, kImageSide});
    // The order must match the Image enumeration, whose values are used as positions in this list.
    for (const UINT icon : {IDI_TREE_ITEM, IDI_TREE_SELECTED, IDI_TREE_GROUP}) {
        m_images.Add(LoadIconResource(icon, kImageSide).Handle());
    }
    m_tree.SetImageList(m_images);
    FillTree();
    RecalcLayout();
    return false;
}

void CMenuTreeChildDlg::FillTree() {
    m_changing = true;
    m_tree.DeleteAllItems();
    std::vector<HTREEITEM> items;
    std::vector<HTREEITEM> groups;
    for (const MenuTreeEntry& entry : theMenus.tree) {
        // Taken before the push, so it is the entry's own index. Parent numbers count from 1 and
        // must point to an earlier entry: for the entry at index 3, parents 1 to 3 are valid, and
        // 0 or 4 makes it a top entry.
        const LPARAM index = std::ssize(items);
        if (entry.parentNumber >= 1 && entry.parentNumber <= index) {
            items.push_back(
                m_tree.InsertItem(entry.caption, items[entry.parentNumber - 1], ItemImage, SelectedImage, index));
        } else {
            items.push_back(m_tree.InsertItem(entry.caption, nullptr, GroupImage, GroupImage, index));
            groups.push_back(items.back());
        }
    }
    // Only now is it known which groups stayed empty, since children may come anywhere after their
    // parent.
    for (const HTREEITEM group : groups) {
        if (!m_tree.GetChildItem(group)) m_tree.DeleteItem(group);
    }
    m_changing = false;
}

HTREEITEM CMenuTreeChildDlg::FindModuleItem(HTREEITEM first, std::string_view busName) const {
    // Goes down into an item's children before its next sibling, so the first match from the top
    // of the tree wins.
    for (HTREEITEM item = first; item; item = m_tree.GetNextSiblingItem(item)) {
        if (theMenus.tree.at(m_tree.GetItemData(item)).busName == busName) return item;
        if (const HTREEITEM below = FindModuleItem(m_tree.GetChildItem(item), busName)) return below;
    }
    return nullptr;
}

void CMenuTreeChildDlg::SelectModuleItem(std::string_view busName) {
    const HTREEITEM item = FindModuleItem(m_tree.GetRootItem(), busName);
    // An empty name that matches some entry leaves the selection as it is.
    if (item && busName.empty()) return;
    // The control sends its notice from within SelectItem, so the flag has to be up around the
    // call.
    m_changing = true;
    m_tree.SelectItem(item ? item : m_tree.GetRootItem());
    m_changing = false;
}

bool CMenuTreeChildDlg::OnNotify(NMHDR& header, LRESULT& result) {
    // The control may send either the ANSI or the Unicode notice, depending on the format it
    // agreed with its parent.
    if (header.code != TVN_SELCHANGEDA && header.code != TVN_SELCHANGEDW) return CFramePane::OnNotify(header, result);
    if (const HTREEITEM item = m_tree.GetSelectedItem(); item && !m_changing) {
        const MenuTreeEntry& entry = theMenus.tree.at(m_tree.GetItemData(item));
        SendBus(kFrameWindow, entry.command.c_str(), {entry.busName});
    }
    result = 0;
    return true;
}

bool CMenuTreePanel::OnInitDialog() {
    CFramePane::OnInitDialog();
    BindControl(IDC_MENU_TREE_FRAME, m_frame);
    m_treePane.Create(IDD_MENU_TREE, this);
    m_treePane.SetWindowPos(HWND_TOP, {}, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    RecalcLayout();
    return false;
}

void CMenuTreePanel::RecalcLayout() {
    m_frame.MoveWindow(GetClientRect());
    m_treePane.MoveWindow(GetClientRect().Deflated(6, 13, 6, 6));
}
