#pragma once

#include "frame/monitor_center/web_browser.h"
#include "winkit/dialog.h"

// A window filled by the web browser, which reopens where it was closed.
class CBuiltinExploreDlg : public CDialog {
public:
    // DoModal's result when the page could not be asked for.
    static constexpr int kNoBrowser = 0;

    CBuiltinExploreDlg(std::string settingsPath, WebPage page);

protected:
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override;
    void OnSize(UINT type, int width, int height) override;

private:
    void RestorePlacement();
    void SavePlacement() const;

    std::string m_settingsPath;
    WebPage m_page;
    CWebBrowser2 m_browser;
};
