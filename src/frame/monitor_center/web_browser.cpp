#include "frame/monitor_center/web_browser.h"

#include <cstring>

using Microsoft::WRL::ComPtr;

namespace {

class Variant : public VARIANT {
public:
    Variant() { VariantInit(this); }
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
    ~Variant() { VariantClear(this); }

    void SetNumber(LONG number) {
        vt = VT_I4;
        lVal = number;
    }

    void SetText(std::string_view text) {
        const int bytes = static_cast<int>(text.size());
        const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), bytes, nullptr, 0);
        vt = VT_BSTR;
        bstrVal = SysAllocStringLen(nullptr, length);
        if (bstrVal) MultiByteToWideChar(CP_ACP, 0, text.data(), bytes, bstrVal, length);
    }

    void SetBytes(std::string_view bytes) {
        parray = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
        if (!parray) return;
        vt = VT_ARRAY | VT_UI1;
        std::memcpy(parray->pvData, bytes.data(), bytes.size());
    }
};

// It is never freed: the container's window class stays registered.
HMODULE ContainerLibrary() {
    static const HMODULE library = LoadLibraryExA("atl.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return library;
}

template <class Function>
Function* FindInContainer(const char* name) {
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(ContainerLibrary(), name)));
}

}  // namespace

CWebBrowser2::~CWebBrowser2() {
    DestroyWindow();
}

bool CWebBrowser2::Create(CWnd& parent, UINT id) {
    if (!ContainerLibrary()) return false;
    auto* const registerContainer = FindInContainer<BOOL WINAPI()>("AtlAxWinInit");
    auto* const getControl = FindInContainer<HRESULT WINAPI(HWND, IUnknown**)>("AtlAxGetControl");
    if (!registerContainer || !getControl) return false;
    registerContainer();

    ComPtr<IUnknown> control;
    return CreateChild("AtlAxWin", "Shell.Explorer.2", WS_CHILD | WS_VISIBLE, parent.GetClientRect(), &parent, id) &&
           SUCCEEDED(getControl(m_hWnd, &control)) && control && SUCCEEDED(control.As(&m_control));
}

bool CWebBrowser2::Navigate2(const WebPage& page) {
    Variant address, flags, frame, formData, headers;
    address.SetText(page.address);
    if (!page.formData.empty()) {
        flags.SetNumber(navNoReadFromCache | navNoWriteToCache);
        formData.SetBytes(page.formData);
        headers.SetText("Content-Type: application/x-www-form-urlencoded\r\n");
    }
    return m_control && SUCCEEDED(m_control->Navigate2(&address, &flags, &frame, &formData, &headers));
}

bool CWebBrowser2::PreTranslateMessage(MSG& message) {
    ComPtr<IOleInPlaceActiveObject> active;
    const bool isKey = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
    return isKey && m_control && SUCCEEDED(m_control.As(&active)) && active->TranslateAccelerator(&message) == S_OK;
}
