// How windows and their objects are tied together. The way of a message to its handler is in wnd_messages.cpp.
#include "winkit/wnd.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "winkit/app.h"
#include "winkit/common_controls.h"
#include "winkit/resources.h"

namespace {

class ObjectMap {
public:
    CWnd* Find(HWND window) {
        const std::lock_guard lock(m_mutex);
        const auto found = m_objects.find(window);
        return found == m_objects.end() ? nullptr : found->second;
    }
    void Add(HWND window, CWnd* object) {
        const std::lock_guard lock(m_mutex);
        m_objects[window] = object;
    }
    void Remove(HWND window) {
        const std::lock_guard lock(m_mutex);
        m_objects.erase(window);
    }

private:
    std::mutex m_mutex;
    std::unordered_map<HWND, CWnd*> m_objects;
};

// Never destroyed: static window objects may outlive any other static.
ObjectMap& Objects() {
    static auto* const objects = new ObjectMap;
    return *objects;
}

struct CurrentMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

struct ThreadState {
    const CurrentMessage* current;
    CWnd* beingCreated;
    HHOOK creationHook;
    // The parents of a window that a destructor is destroying. Their objects may be half destroyed themselves.
    const std::vector<HWND>* silenced;
};
thread_local ThreadState threadState{};

bool IsSilenced(HWND window) {
    const std::vector<HWND>* silenced = threadState.silenced;
    return silenced && std::ranges::find(*silenced, window) != silenced->end();
}

void EndCreation() {
    threadState.beingCreated = nullptr;
    if (const HHOOK hook = std::exchange(threadState.creationHook, nullptr)) ::UnhookWindowsHookEx(hook);
}

WNDPROC ReplaceProcedure(HWND window, WNDPROC procedure) {
    return reinterpret_cast<WNDPROC>(::SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

}  // namespace

CWnd::~CWnd() {
    if (!m_hWnd) return;
    const HWND window = m_hWnd;
    Detach();
    if (!m_ownsWindow) return;

    std::vector<HWND> parents;
    for (HWND parent = ::GetParent(window); parent; parent = ::GetParent(parent)) parents.push_back(parent);
    const auto* const outer = std::exchange(threadState.silenced, &parents);
    ::DestroyWindow(window);
    threadState.silenced = outer;
}

CWnd* CWnd::FromHandle(HWND window) {
    return window ? Objects().Find(window) : nullptr;
}

CWnd::Creation::Creation(CWnd& object) {
    EnsureCommonControls();
    threadState.beingCreated = &object;
    threadState.creationHook = ::SetWindowsHookExA(WH_CBT, AttachNewWindow, nullptr, ::GetCurrentThreadId());
}

CWnd::Creation::~Creation() {
    EndCreation();
}

LRESULT CALLBACK CWnd::AttachNewWindow(int code, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = ::CallNextHookEx(nullptr, code, wParam, lParam);
    if (code == HCBT_CREATEWND && threadState.beingCreated) {
        threadState.beingCreated->Attach(reinterpret_cast<HWND>(wParam), true);
        EndCreation();
    }
    return result;
}

bool CWnd::CreateEx(DWORD exStyle, const char* className, std::string_view title, DWORD style, const CRect& rect,
                    const WindowRef* parent, UINT id) {
    if (m_hWnd) return false;
    const auto childId = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(style & WS_CHILD ? id : 0));
    const Creation creation(*this);
    return ::CreateWindowExA(exStyle, className, std::string(title).c_str(), style, rect.left, rect.top, rect.Width(),
                             rect.Height(), parent ? parent->Handle() : nullptr, childId, ::GetModuleHandleA(nullptr),
                             nullptr) != nullptr;
}

bool CWnd::CreateChild(const char* className, std::string_view text, DWORD style, const CRect& rect,
                       const WindowRef* parent, UINT id) {
    if (!parent || !CreateEx(0, className, text, style | WS_CHILD, rect, parent, id)) return false;
    if (const HFONT font = parent->GetFont()) SetFont(font, false);
    return true;
}

bool CWnd::DestroyWindow() {
    return m_hWnd && ::DestroyWindow(m_hWnd);
}

bool CWnd::SubclassWindow(HWND window) {
    if (m_hWnd || !::IsWindow(window) || FromHandle(window)) return false;
    Attach(window, false);
    PreSubclassWindow();
    return true;
}

void CWnd::Attach(HWND window, bool owned) {
    m_hWnd = window;
    m_ownsWindow = owned;
    Objects().Add(window, this);
    m_defaultProc = ReplaceProcedure(window, Receive);
}

void CWnd::Detach() {
    ReplaceProcedure(m_hWnd, m_defaultProc);
    Objects().Remove(m_hWnd);
    m_hWnd = nullptr;
}

LRESULT CALLBACK CWnd::Receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* const object = FromHandle(window);
    if (!object) return ::DefWindowProcA(window, message, wParam, lParam);
    if (message != WM_NCDESTROY && IsSilenced(window)) return object->Default(message, wParam, lParam);

    const CurrentMessage current{window, message, wParam, lParam};
    const CurrentMessage* const outer = std::exchange(threadState.current, &current);
    LRESULT result = 0;
    try {
        if (message == WM_NCDESTROY) {
            object->Default();
            object->Detach();
            object->PostNcDestroy();
        } else {
            result = object->WindowProc(message, wParam, lParam);
        }
    } catch (...) {
        if (message == WM_CREATE) result = -1;
        if (message == WM_PAINT) ::ValidateRect(window, nullptr);  // or it would fail again at once, for ever
        ReportCurrentException();
    }
    threadState.current = outer;
    return result;
}

LRESULT CWnd::Default() {
    const CurrentMessage* const current = threadState.current;
    if (!current || current->window != m_hWnd) return 0;
    return Default(current->message, current->wParam, current->lParam);
}

LRESULT CWnd::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_hWnd ? ::CallWindowProcA(m_defaultProc, m_hWnd, message, wParam, lParam) : 0;
}

const char* RegisterWindowClass(const char* name, UINT classStyle, HBRUSH background) {
    WNDCLASSA windowClass{};
    windowClass.style = classStyle | CS_GLOBALCLASS;
    windowClass.lpfnWndProc = ::DefWindowProcA;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    if (!::RegisterClassA(&windowClass) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        throw CResourceException(std::string("无法注册窗口类：") + name);
    }
    return name;
}
