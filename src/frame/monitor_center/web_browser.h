#pragma once

#include <string>

#include "winkit/handles.h"
#include "winkit/wnd.h"

// Need windows.h before them.
#include <exdisp.h>
#include <wrl/client.h>

struct WebPage {
    std::string address;
    std::string formData;  // posted to the address, unless it is empty
};

// The system's web browser control, inside the system's own control container. Its thread must have started OLE.
class CWebBrowser2 : public CWnd {
public:
    ~CWebBrowser2() override;

    bool Create(CWnd& parent, UINT id);
    // A posted form bypasses the cache both ways.
    bool Navigate2(const WebPage& page);

    // Lets Tab, Enter and the clipboard keys work inside the page.
    bool PreTranslateMessage(MSG& message) override;

private:
    Microsoft::WRL::ComPtr<IWebBrowser2> m_control;
};
