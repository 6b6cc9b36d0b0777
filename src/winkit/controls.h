#pragma once

#include "winkit/wnd.h"

// The standard controls. Selecting, checking or filling one from code sends its parent no notification, except that
// an edit reports every new text with EN_CHANGE.

class CStatic : public CWnd {
public:
    bool Create(std::string_view text, DWORD style, const CRect& rect, CWnd* parent, UINT id) {
        return CreateChild("STATIC", text, style, rect, parent, id);
    }
    // The picture stays the caller's.
    void SetBitmap(HBITMAP bitmap) { SendMessage(STM_SETIMAGE, IMAGE_BITMAP, bitmap); }
    void SetIcon(HICON icon) { SendMessage(STM_SETIMAGE, IMAGE_ICON, icon); }
};

class CButton : public CWnd {
public:
    bool Create(std::string_view caption, DWORD style, const CRect& rect, CWnd* parent, UINT id) {
        return CreateChild("BUTTON", caption, style, rect, parent, id);
    }
    bool IsChecked() const { return SendMessage(BM_GETCHECK) == BST_CHECKED; }
    void SetCheck(bool checked) { SendMessage(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }

protected:
    // From now on DrawItem paints the button.
    void MakeOwnerDrawn() { ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// Positions count characters.
struct TextSelection {
    int start = 0;
    int end = 0;

    bool IsEmpty() const { return end <= start; }
};

class CEdit : public CWnd {
public:
    bool Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
        return CreateChild("EDIT", "", style, rect, parent, id);
    }
    TextSelection GetSel() const;
    void SetSel(int start, int end) { SendMessage(EM_SETSEL, start, end); }
    void SelectAll() { SetSel(0, -1); }
    void ScrollCaret() { SendMessage(EM_SCROLLCARET); }
    void LimitText(int length) { SendMessage(EM_LIMITTEXT, length); }
};

// Indexes are CB_ERR (-1) for "none".
class CComboBox : public CWnd {
public:
    // The rectangle includes the dropped list.
    bool Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
        return CreateChild("COMBOBOX", "", style, rect, parent, id);
    }
    int AddString(std::string_view text) { return Ask(CB_ADDSTRING, 0, text); }
    int InsertString(int index, std::string_view text) { return Ask(CB_INSERTSTRING, index, text); }
    int DeleteString(int index) { return Ask(CB_DELETESTRING, index); }
    void ResetContent() { SendMessage(CB_RESETCONTENT); }
    int GetCount() const { return Ask(CB_GETCOUNT); }
    int GetCurSel() const { return m_hWnd ? Ask(CB_GETCURSEL) : CB_ERR; }
    int SetCurSel(int index) { return Ask(CB_SETCURSEL, index); }
    // Empty for an index outside the list.
    std::string GetLBText(int index) const;
    // Ignores case.
    int FindStringExact(std::string_view text) const { return Ask(CB_FINDSTRINGEXACT, -1, text); }

    // Index -1 is the selection field.
    int GetItemHeight(int index) const { return Ask(CB_GETITEMHEIGHT, index); }
    void SetItemHeight(int index, int height) { SendMessage(CB_SETITEMHEIGHT, index, height); }
    int GetDroppedWidth() const { return Ask(CB_GETDROPPEDWIDTH); }
    void SetDroppedWidth(int width) { SendMessage(CB_SETDROPPEDWIDTH, width); }
    void ShowDropDown(bool show = true) { SendMessage(CB_SHOWDROPDOWN, show); }

    // No window in a drop-down list.
    WindowRef EditWindow() const;
    void LimitText(int length) { SendMessage(CB_LIMITTEXT, length); }

private:
    int Ask(UINT message, int index = 0) const { return static_cast<int>(SendMessage(message, index)); }
    int Ask(UINT message, int index, std::string_view text) const;
};
