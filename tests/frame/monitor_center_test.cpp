#include "frame/monitor_center/monitor_center.h"

#include <exdispid.h>

#include "bus/files.h"
#include "tests/frame/main_window_fixture.h"

namespace {

constexpr char kTitle[] = "投资者查询服务系统-中国期货保证金监控中心";

// Hears what the browser control is about to ask for, and stops it there.
class NavigationListener : public IDispatch {
public:
    std::wstring address;
    std::size_t formSize = 0;  // Wine's event has the form's size right, but not its bytes

    HRESULT WINAPI Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                          UINT*) override {
        enum FromTheLast { Cancel, Headers, PostData, Frame, Flags, Address };
        if (event != DISPID_BEFORENAVIGATE2) return S_OK;
        const auto value = [&](int index) {
            const VARIANT* variant = &parameters->rgvarg[index];
            while (variant->vt == (VT_BYREF | VT_VARIANT)) variant = variant->pvarVal;
            return variant;
        };
        address = value(Address)->bstrVal;
        formSize = value(PostData)->parray->rgsabound[0].cElements;
        *value(Cancel)->pboolVal = VARIANT_TRUE;
        return S_OK;
    }

    HRESULT WINAPI QueryInterface(REFIID, void** object) override { return *object = this, S_OK; }
    ULONG WINAPI AddRef() override { return 2; }
    ULONG WINAPI Release() override { return 1; }
    HRESULT WINAPI GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT WINAPI GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT WINAPI GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
};

TEST(MonitorCenter, PostsTheKeyThroughTheSystemsBrowser) {
    EXPECT_EQ(BuildMonitorCenterRequest(std::nullopt, "1.0").formData, "");

    OleInitialize(nullptr);
    NavigationListener listener;
    TestWindow parent;
    CWebBrowser2 browser;
    ASSERT_TRUE(browser.Create(parent, 1));
    Microsoft::WRL::ComPtr<IConnectionPointContainer> points;
    Microsoft::WRL::ComPtr<IConnectionPoint> events;
    DWORD cookie = 0;
    ASSERT_EQ(browser.Control()->QueryInterface(IID_IConnectionPointContainer, &points), S_OK);
    ASSERT_EQ(points->FindConnectionPoint(DIID_DWebBrowserEvents2, &events), S_OK);
    events->Advise(&listener, &cookie);

    const WebPage page = BuildMonitorCenterRequest(MonitorCenterKey{"0123", "1001", 7, "secret"}, "6.45.1.2");
    browser.Navigate2(page);
    EXPECT_TRUE(PumpUntil([&] { return !listener.address.empty(); }));
    events->Unadvise(cookie);
    EXPECT_EQ(listener.address, L"http://127.0.0.1/investorservice/loginByKey.do");
    EXPECT_EQ(listener.formSize, page.formData.size());
    EXPECT_EQ(
        page.formData,
        "companyID=0123&userid=1001&keyid=7&passwd=secret&pcompinfo=ZQ&productinfo=Quorvane&productversion=V6.45.1.2");
}

TEST_F(MainWindowTest, ClosesTheMonitorCentersWindowBeforeTheModulesGo) {
    const IniFile saved(CommonConfigPath("Frame.ini"), "BuiltinExploreDlg");
    saved.SetText("Rect", "0100,0120,0700,0520");
    LogIn();
    EXPECT_EQ(SendBus(kFrameWindow, "_MonitorCenter"), 1);
    ASSERT_TRUE(PumpUntil([] { return IsWindowVisible(FindWindowA(nullptr, kTitle)); }));
    EXPECT_EQ(WindowRef(FindWindowA(nullptr, kTitle)).GetWindowRect().Size(), CSize(600, 400));
    PaintAndSave(WindowRef(FindWindowA(nullptr, kTitle)), "frame_monitor_center");

    host.OnSpy(kCommunication, "_Terminate", [](const BusCall&) {
        EXPECT_EQ(FindWindowA(nullptr, kTitle), nullptr);
        return 1;
    });
    EXPECT_EQ(SendBus(kFrameWindow, "_Terminate"), 1);
    EXPECT_EQ(saved.Text("max"), "0");
}

}  // namespace
