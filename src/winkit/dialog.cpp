/*
 * Opens dialogs from templates and runs the modal ones in a message loop of their own. Both kinds
 * are created by CreateFromTemplate, during which WM_INITDIALOG leads to Initialize and
 * OnInitDialog. DoModal then pumps messages until EndDialog sets m_ended or the window is gone,
 * and only afterwards destroys the window. EndDialog itself just records the result and wakes the
 * loop.
 */
#include "winkit/dialog.h"

#include "winkit/app.h"
#include "winkit/resources.h"

namespace {

// Messages reach the object through its window procedure; the system only needs to see that there is a dialog one.
INT_PTR CALLBACK LeaveToDefault(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

// Disables a modal dialog's owner, unless an outer dialog has done so.
class BlockedOwner {
public:
    // An owner that is already disabled is not kept, so closing an inner dialog does not enable a
    // window that the outer one still blocks.
    explicit BlockedOwner(WindowRef owner) : m_owner(owner.IsWindowEnabled() ? owner : WindowRef()) {
        m_owner.EnableWindow(false);
    }
    ~BlockedOwner() { m_owner.EnableWindow(true); }

private:
    WindowRef m_owner;
};

// Makes a loop that waits for a message look at its end condition.
void WakeLoop() {
    ::PostMessageA(nullptr, WM_NULL, 0, 0);
}

}  // namespace

CDialog::CDialog(CWnd* parent) : m_parent(parent) {}

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_parent(parent) {}

CDialog::CDialog(std::string templateName, CWnd* parent) : m_templateName(std::move(templateName)), m_parent(parent) {}

bool CDialog::Create() {
    return CreateFromTemplate(m_parent ? m_parent->Handle() : nullptr);
}

bool CDialog::Create(UINT templateId, CWnd* parent) {
    if (m_hWnd) return false;
    m_templateId = templateId;
    // A name would take precedence over the number.
    m_templateName.clear();
    m_parent = parent;
    return Create();
}

bool CDialog::CreateFromTemplate(HWND parent) {
    const char* const name = m_templateName.empty() ? MAKEINTRESOURCEA(m_templateId) : m_templateName.c_str();
    const HMODULE module = FindResourceModule(name, RT_DIALOG);
    if (m_hWnd || !module) return false;

    m_initialized = false;
    const Creation creation(*this);
    if (!::CreateDialogParamA(module, name, parent, LeaveToDefault, 0)) return false;
    // The system sends WM_INITDIALOG before the creation call returns. The flag is still false if
    // OnInitDialog threw.
    if (m_initialized) return true;
    DestroyWindow();
    return false;
}

int CDialog::DoModal() {
    if (m_hWnd) return kFailed;
    const WindowRef owner = m_parent ? m_parent->TopLevelWindow() : WindowRef(::GetActiveWindow());
    const HWND focus = ::GetFocus();
    ::ReleaseCapture();  // a button that was just clicked still holds the mouse

    m_modal = true;
    m_ended = false;
    // Stays the result when creation fails or the window is destroyed without EndDialog.
    m_result = kFailed;
    {
        // The owner is enabled again before the dialog goes, or Windows would activate another program.
        const BlockedOwner blocked(owner);
        // OnInitDialog may already have ended the dialog, which is then never shown.
        if (CreateFromTemplate(owner.Handle()) && !m_ended) {
            ShowWindow(SW_SHOW);
            while (ContinueModal() && PumpMessage()) {
            }
        }
    }
    m_modal = false;
    const int result = m_result;
    const bool wasActive = m_hWnd && ::GetActiveWindow() == m_hWnd;
    DestroyWindow();
    // The focus goes back only if the dialog was active until the end; otherwise this would pull
    // it away from the window the user has moved to.
    if (wasActive && ::IsChild(owner.Handle(), focus) && ::IsWindowVisible(focus)) ::SetFocus(focus);
    return result;
}

bool CDialog::ContinueModal() {
    return m_hWnd && !m_ended;
}

void CDialog::EndDialog(int result) {
    if (!m_modal) return ShowWindow(SW_HIDE);
    m_result = result;
    m_ended = true;
    WakeLoop();
}

void CDialog::GotoDlgCtrl(const WindowRef& control) {
    if (control.Handle()) SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control.Handle()), TRUE);
}

bool CDialog::PreTranslateMessage(MSG& message) {
    const bool isKey = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
    // IsDialogMessage dispatches what it handles, so a message reported as true must not be
    // dispatched again.
    return isKey && ::IsDialogMessageA(m_hWnd, &message);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) return Initialize();
    if (message == WM_DESTROY && m_modal) WakeLoop();
    return CWnd::WindowProc(message, wParam, lParam);
}

bool CDialog::Initialize() {
    const bool topLevel = !(GetStyle() & WS_CHILD);
    if (topLevel) CenterWindow();
    const CRect centred = GetWindowRect();
    const bool defaultFocus = OnInitDialog();
    const CRect now = GetWindowRect();
    // A dialog that OnInitDialog resized, say from 400 to 600 wide with the same top left corner,
    // is centred again. If the corner moved, the new position stands.
    if (topLevel && now.TopLeft() == centred.TopLeft() && now != centred) CenterWindow();
    m_initialized = true;
    return defaultFocus;
}

bool CDialog::OnCommand(UINT id, UINT code, HWND) {
    // Enter and Escape arrive here too, as the dialog manager turns them into these two commands.
    if (code != BN_CLICKED || (id != IDOK && id != IDCANCEL)) return false;
    id == IDOK ? OnOK() : OnCancel();
    return true;
}
