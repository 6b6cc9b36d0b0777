#pragma once

#include "controls/button.h"
#include "frame/panes/frame_pane.h"
#include "winkit/common_controls.h"

// The menus file's tree of modules. Choosing an entry sends its command to the frame.
class CMenuTreeChildDlg : public CFramePane {
public:
    // A top entry without entries below it is left out.
    void FillTree();
    // Marks the module's entry, or the first when it has none, without sending its command.
    void SelectModuleItem(std::string_view busName);

protected:
    bool OnInitDialog() override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;
    void RecalcLayout() override { m_tree.MoveWindow(GetClientRect()); }

private:
    HTREEITEM FindModuleItem(HTREEITEM first, std::string_view busName) const;

    CImageList m_images;
    CTreeCtrl m_tree;         // an item's data is its index in the menu list's tree
    bool m_changing = false;  // the selection is not the trader's doing
};

// The tree with a frame around it.
class CMenuTreePanel : public CFramePane {
public:
    void FillTree() { m_treePane.FillTree(); }
    void SelectModuleItem(std::string_view busName) { m_treePane.SelectModuleItem(busName); }

protected:
    bool OnInitDialog() override;
    void RecalcLayout() override;

private:
    CMenuTreeChildDlg m_treePane;
    CxButton m_frame;
};
