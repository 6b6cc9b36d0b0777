#pragma once

#include "winkit/wnd.h"

// Needs windows.h before it.
#include <commctrl.h>

// Registers the common controls' window classes. Creating any window object does so.
void EnsureCommonControls();

class CImageList {
public:
    CImageList() = default;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;
    ~CImageList();

    // Replaces the list by an empty one. `flags` are the ILC_ values.
    bool Create(CSize imageSize, UINT flags = ILC_COLOR24 | ILC_MASK);
    HIMAGELIST Handle() const { return m_list; }

    // Copies the icon and returns its index, or -1.
    int Add(HICON icon);

private:
    HIMAGELIST m_list = nullptr;
};

class CTabCtrl : public CWnd {
public:
    struct Tab {
        std::string text;
        int image = -1;
    };

    bool Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
        return CreateChild(WC_TABCONTROLA, "", style, rect, parent, id);
    }
    // Returns the new tab's index, or -1.
    int InsertItem(int index, const TCITEMA& item);
    int InsertItem(int index, std::string_view text);
    Tab GetItem(int index) const;
    void DeleteAllItems() { SendMessage(TCM_DELETEALLITEMS); }
    int GetItemCount() const { return static_cast<int>(SendMessage(TCM_GETITEMCOUNT)); }
    int GetRowCount() const { return static_cast<int>(SendMessage(TCM_GETROWCOUNT)); }
    int GetCurSel() const { return static_cast<int>(SendMessage(TCM_GETCURSEL)); }
    void SetCurSel(int index) { SendMessage(TCM_SETCURSEL, index); }
    CRect GetItemRect(int index) const;
    // Returns the size that the tabs had.
    CSize SetItemSize(CSize size);
    void SetImageList(const CImageList& images) { SendMessage(TCM_SETIMAGELIST, 0, images.Handle()); }
    HIMAGELIST GetImageList() const { return reinterpret_cast<HIMAGELIST>(SendMessage(TCM_GETIMAGELIST)); }
};

class CSpinButtonCtrl : public CWnd {
public:
    bool Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
        return CreateChild(UPDOWN_CLASSA, "", style, rect, parent, id);
    }
    void SetRange(int lower, int upper) { SendMessage(UDM_SETRANGE32, lower, upper); }
    int GetPos() const { return static_cast<int>(SendMessage(UDM_GETPOS32)); }
    void SetPos(int position) { SendMessage(UDM_SETPOS32, 0, position); }
};

class CSliderCtrl : public CWnd {
public:
    void SetRange(int minimum, int maximum) {
        SendMessage(TBM_SETRANGEMIN, FALSE, minimum);
        SendMessage(TBM_SETRANGEMAX, TRUE, maximum);
    }
    int GetPos() const { return static_cast<int>(SendMessage(TBM_GETPOS)); }
    void SetPos(int position) { SendMessage(TBM_SETPOS, TRUE, position); }
};

class CProgressCtrl : public CWnd {
public:
    void SetRange(int minimum, int maximum) { SendMessage(PBM_SETRANGE32, minimum, maximum); }
    int GetPos() const { return static_cast<int>(SendMessage(PBM_GETPOS)); }
    void SetPos(int position) { SendMessage(PBM_SETPOS, position); }
};

class CDateTimeCtrl : public CWnd {
public:
    void SetFormat(std::string_view format) { SendMessage(DTM_SETFORMATA, 0, std::string(format).c_str()); }
    bool SetTime(const SYSTEMTIME& time) { return SendMessage(DTM_SETSYSTEMTIME, GDT_VALID, &time); }
    SYSTEMTIME GetTime() const;
};

// A list view in report style.
class CListCtrl : public CWnd {
public:
    bool Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
        return CreateChild(WC_LISTVIEWA, "", style, rect, parent, id);
    }
    void SetExtendedStyle(DWORD style) { SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(style)); }
    // Both return the new index, or -1.
    int InsertColumn(int index, std::string_view title, int width, int format = LVCFMT_LEFT);
    int InsertItem(int index, std::string_view text);
    int AppendItem(std::string_view text) { return InsertItem(GetItemCount(), text); }
    std::string GetItemText(int index, int column = 0) const;
    int GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
    void DeleteItem(int index) { SendMessage(LVM_DELETEITEM, index); }
    void DeleteAllItems() { SendMessage(LVM_DELETEALLITEMS); }
    void EnsureVisible(int index) { SendMessage(LVM_ENSUREVISIBLE, index, FALSE); }
};

// A null item stands for the root, or for "none".
class CTreeCtrl : public CWnd {
public:
    bool Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
        return CreateChild(WC_TREEVIEWA, "", style, rect, parent, id);
    }
    // As the parent's last child.
    HTREEITEM InsertItem(std::string_view text, HTREEITEM parent, int image = 0, int selectedImage = 0,
                         LPARAM data = 0);
    void DeleteItem(HTREEITEM item) { SendMessage(TVM_DELETEITEM, 0, item); }
    void DeleteAllItems() { DeleteItem(TVI_ROOT); }
    std::string GetItemText(HTREEITEM item) const;
    LPARAM GetItemData(HTREEITEM item) const;
    HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
    HTREEITEM GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }
    HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
    // Unlike the other controls, a tree notifies its parent of this.
    bool SelectItem(HTREEITEM item) { return SendMessage(TVM_SELECTITEM, TVGN_CARET, item); }
    void SetImageList(const CImageList& images) { SendMessage(TVM_SETIMAGELIST, TVSIL_NORMAL, images.Handle()); }

private:
    HTREEITEM GetNextItem(HTREEITEM item, UINT relation) const {
        return reinterpret_cast<HTREEITEM>(SendMessage(TVM_GETNEXTITEM, relation, item));
    }
};
