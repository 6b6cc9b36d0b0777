#include "frame/monitor_center/monitor_center.h"

#include "bus/files.h"
#include "tests/frame/main_window_fixture.h"
#include "tests/support/loopback_server.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

constexpr char kTitle[] = "投资者查询服务系统-中国期货保证金监控中心";

TEST(MonitorCenter, PostsTheKeyThroughTheSystemsBrowser) {
    EXPECT_EQ(BuildMonitorCenterRequest(std::nullopt, "1.0").formData, "");
    WebPage page = BuildMonitorCenterRequest(MonitorCenterKey{"0123", "1001", 7, "secret"}, "6.45.1.2");
    EXPECT_EQ(page.address, "http://127.0.0.1/investorservice/loginByKey.do");

    std::string request;
    std::atomic<bool> received = false;
    const LoopbackServer centre([&](LoopbackClient& browser) {
        for (auto line = browser.ReadLine(); line && *line != "\r"; line = browser.ReadLine()) request += *line;
        request += "\r" + browser.ReadBytes(page.formData.size()).value_or("");
        browser.Send("HTTP/1.0 204 No Content\r\n\r\n");
        received = true;
    });
    page.address = Format("http://127.0.0.1:%d/login", centre.Port());

    OleInitialize(nullptr);
    TestWindow parent;
    CWebBrowser2 browser;
    ASSERT_TRUE(browser.Create(parent, 1));
    browser.Navigate2(page);
    ASSERT_TRUE(PumpUntil([&] { return received.load(); }));
    EXPECT_THAT(request, StartsWith("POST /login "));
    EXPECT_THAT(request, HasSubstr("Content-Type: application/x-www-form-urlencoded\r"));
    EXPECT_THAT(request, EndsWith("\r\rcompanyID=0123&userid=1001&keyid=7&passwd=secret&pcompinfo=ZQ"
                                  "&productinfo=Quorvane&productversion=V6.45.1.2"));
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
