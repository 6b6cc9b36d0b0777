#pragma once

#include "winkit/window_ref.h"

class CDC;

// A window with an object behind it. Messages arrive in the virtual functions, on the thread that created the window.
// The base of each handler runs the window's default handling: call it where that should happen, or leave it out.
//
// The destructor destroys a window that the object created and lets go of one that it was only bound to. No handler
// of the object or of its parents runs meanwhile, so window objects may be members, and statics of a library.
class CWnd : public WindowRef {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd();

    // The window's object, whichever library it lives in; null when it has none.
    static CWnd* FromHandle(HWND window);

    // The id counts for child windows only. An object can be created again once its window is gone.
    bool CreateEx(DWORD exStyle, const char* className, std::string_view title, DWORD style, const CRect& rect,
                  const WindowRef* parent, UINT id = 0);
    // A child window in its parent's font.
    bool CreateChild(const char* className, std::string_view text, DWORD style, const CRect& rect,
                     const WindowRef* parent, UINT id);
    virtual bool DestroyWindow();

    // Binds the object to a window that exists already and has no object yet.
    bool SubclassWindow(HWND window);
    // Binds an object to one of this window's controls; dialogs do so in OnInitDialog.
    bool BindControl(int id, CWnd& control) { return control.SubclassWindow(GetDlgItem(id).Handle()); }

    CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
    // The window that gets this one's notifications: the parent unless another was set. Not the Win32 owner.
    WindowRef OwnerWindow() const { return m_owner ? WindowRef(m_owner) : ParentWindow(); }
    CWnd* GetOwner() const { return FromHandle(OwnerWindow().Handle()); }
    void SetOwner(const WindowRef* owner) { m_owner = owner ? owner->Handle() : nullptr; }

    // Sees the queued messages of this window and of those below it before they are dispatched; true swallows one.
    virtual bool PreTranslateMessage(MSG& message);

protected:
    // Every message passes here first. Override it for those without a handler, and hand the rest to the base.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The default handling of the message being handled, or of another one.
    LRESULT Default();
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

    // The object has just got its window. When it creates the window itself, this runs after OnCreate.
    virtual void PreSubclassWindow() {}
    // The window is gone. An object that owns itself may delete itself here.
    virtual void PostNcDestroy() {}

    virtual bool OnCreate();  // false fails the creation; a bound control never gets it
    virtual void OnDestroy();
    virtual void OnClose();
    virtual void OnPaint();
    virtual bool OnEraseBkgnd(CDC& dc);
    virtual void OnSize(UINT type, int width, int height);
    virtual void OnMove(CPoint clientOrigin);
    virtual void OnShowWindow(bool show);
    virtual void OnEnable(bool enabled);
    virtual void OnTimer(UINT_PTR id);

    virtual void OnSetFocus(HWND previous);
    virtual void OnKillFocus(HWND next);
    virtual void OnKeyDown(UINT key);
    virtual void OnKeyUp(UINT key);
    virtual void OnChar(UINT character);  // a GBK character arrives as two bytes

    // `keys` holds the MK_ flags; points are in client coordinates unless their name says otherwise.
    virtual void OnMouseMove(UINT keys, CPoint point);
    virtual void OnLButtonDown(UINT keys, CPoint point);
    virtual void OnLButtonUp(UINT keys, CPoint point);
    virtual void OnLButtonDblClk(UINT keys, CPoint point);
    virtual void OnRButtonDown(UINT keys, CPoint point);
    virtual void OnRButtonUp(UINT keys, CPoint point);
    virtual void OnMouseWheel(UINT keys, int delta, CPoint screenPoint);
    virtual void OnContextMenu(HWND clicked, CPoint screenPoint);
    virtual void OnCaptureChanged(HWND next);
    virtual bool OnSetCursor(HWND under, UINT hitTest);
    // `bar` is null for the window's own scroll bars, whose thumb position comes with all 32 bits.
    virtual void OnHScroll(UINT code, int position, HWND bar);
    virtual void OnVScroll(UINT code, int position, HWND bar);

    // Both return whether they handled the message. For a menu, `control` is null.
    virtual bool OnCommand(UINT id, UINT code, HWND control);
    virtual bool OnNotify(NMHDR& header, LRESULT& result);
    // All WM_CTLCOLOR... messages; `message` tells which. Returns the background brush.
    virtual HBRUSH OnCtlColor(CDC& dc, HWND control, UINT message);

    // Reflected from the parent. A control sees its own WM_COMMAND and WM_NOTIFY first; true keeps them from the
    // parent.
    virtual bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    virtual void DrawItem(const DRAWITEMSTRUCT& item);
    virtual void MeasureItem(MEASUREITEMSTRUCT& item);

    // While it lives, the next window that the thread creates becomes the object's, before its first message.
    class Creation {
    public:
        explicit Creation(CWnd& object);
        ~Creation();
    };

private:
    static LRESULT CALLBACK Receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK AttachNewWindow(int code, WPARAM wParam, LPARAM lParam);
    void Attach(HWND window, bool owned);
    void Detach();
    LRESULT HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam);

    WNDPROC m_defaultProc = nullptr;
    HWND m_owner = nullptr;
    bool m_ownsWindow = false;
};

// Registers a window class for the whole process unless it exists, and returns its name. It has the arrow cursor and
// the default procedure, so it outlives the library that asked for it. Throws CResourceException.
const char* RegisterWindowClass(const char* name, UINT classStyle, HBRUSH background = nullptr);
// The background of a window class in a COLOR_ system colour.
inline HBRUSH SystemBackground(int color) {
    return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(color + 1));
}
