#include "controls/bitmap_wnd.h"
#include "controls/window_tools.h"
#include "tests/controls/gallery.h"
#include "winkit/dc.h"

namespace {

using testing::ElementsAre;

TEST(XButton, ClicksOnlyWhenReleasedOverItAndHoldsTheMouseOnlyWhileHovered) {
    Gallery dialog;
    CxButton& send = dialog.send;
    const auto brightness = [&] {
        send.UpdateWindow();
        return GetBValue(CClientDC(send).GetPixel({6, send.GetClientRect().bottom - 6}));
    };
    MoveMouse(dialog, {1, 1});
    const int normal = brightness();
    MoveMouse(send, {5, 5});
    const int hot = brightness();
    MouseDown(send, {5, 5});
    EXPECT_LT(normal, hot);
    EXPECT_LT(hot, brightness());

    MoveMouse(send, {-5, -5}, MK_LBUTTON);
    EXPECT_TRUE(send.HasCapture());
    MouseUp(send, {-5, -5});
    EXPECT_FALSE(send.HasCapture());
    EXPECT_EQ(brightness(), normal);
    EXPECT_THAT(dialog.clicks, ElementsAre());

    DoubleClick(send, {5, 5});
    Click(dialog.check);
    EXPECT_THAT(dialog.clicks, ElementsAre(IDC_SEND, IDC_SEND, IDC_CHECK));
    EXPECT_TRUE(dialog.check.IsChecked());
}

// A disabled button loses its glow and keeps a black frame and its caption's colour.
TEST(XButton, LooksFlatWhenDisabled) {
    Gallery dialog;
    CxButton& send = dialog.send;
    const auto pixel = [&](CPoint at) {
        send.Invalidate();
        send.UpdateWindow();
        return CClientDC(send).GetPixel(at);
    };
    const CRect client = send.GetClientRect();
    const CPoint insideTheFrame(client.left + 2, client.top + 2), bottomRightCorner(client.right - 1, client.bottom - 1);
    EXPECT_NE(pixel(insideTheFrame), send.GetFaceColor());
    send.EnableWindow(false);
    EXPECT_EQ(pixel(insideTheFrame), send.GetFaceColor());
    EXPECT_EQ(pixel({client.left, client.top}), kBlack);
    EXPECT_EQ(pixel(bottomRightCorner), kBlack);
}

TEST(XButton, TakesNoClickAfterItsPageWasHiddenUnderThePointer) {
    Gallery dialog;
    struct Page : CxDialog {
        bool OnCommand(UINT, UINT, HWND) override { return clicked = true; }
        bool clicked = false;
    } page;
    CxButton order;
    ASSERT_TRUE(page.Create(IDD_GALLERY_PAGE, &dialog.tabs) &&
                order.Create("下单", WS_VISIBLE, {0, 0, 80, 24}, &page, 5));
    dialog.tabs.InsertPage(2, "下单", &page);
    dialog.tabs.SelectPage(2);
    MoveMouse(order, {5, 5});
    ASSERT_TRUE(order.HasCapture());
    dialog.tabs.SelectPage(0);
    order.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, CPoint(5, 5).ToParam());
    order.SendMessage(WM_LBUTTONUP, 0, CPoint(5, 5).ToParam());
    EXPECT_FALSE(page.clicked || order.HasCapture());
}

TEST(XButton, MayBeDeletedByItsOwnClick) {
    struct Owner : TestWindow {
        bool OnCommand(UINT, UINT, HWND) override { return button.reset(), true; }
        std::unique_ptr<CxButton> button = std::make_unique<CxButton>();
    } owner;
    ASSERT_TRUE(owner.button->Create("关闭", WS_VISIBLE, {0, 0, 80, 24}, &owner, 1));
    Click(*owner.button);
    EXPECT_EQ(owner.button, nullptr);
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST(QueryButton, RefusesAClickThatComesTooSoon) {
    Gallery dialog;
    MessageBoxAnswerer boxes;
    CQueryButton& query = dialog.query;
    query.SetLimit("查询太快了", 3000);
    constexpr DWORD kStart = 0xFFFFFF00;  // the tick count wraps meanwhile
    EXPECT_TRUE(query.CheckInterval(kStart));
    EXPECT_FALSE(query.CheckInterval(kStart + 1200));
    EXPECT_FALSE(query.CheckInterval(kStart + 3000));
    EXPECT_TRUE(query.CheckInterval(kStart + 3001));
    EXPECT_THAT(boxes.texts, ElementsAre("查询太快了\n******剩余2秒******", "查询太快了\n******剩余1秒******"));

    query.SetLimit("", 3'600'000);
    Click(query);
    Click(query);
    for (const UINT key : {VK_RETURN, VK_SPACE}) {
        query.SetFocus();
        PressKey(key);
    }
    EXPECT_THAT(dialog.clicks, ElementsAre(IDC_QUERY));
    EXPECT_EQ(boxes.texts.size(), 5u);
}

TEST(Label, IsHighlightedWhileHoveredOrFocused) {
    Gallery dialog;
    MoveMouse(dialog.label, {2, 2});
    EXPECT_TRUE(dialog.label.IsHighlighted() && dialog.label.HasCapture());
    MoveMouse(dialog, {1, 1});
    EXPECT_FALSE(dialog.label.IsHighlighted() || dialog.label.HasCapture());
    Click(dialog.label);
    EXPECT_THAT(dialog.clicks, ElementsAre(IDC_LABEL));

    dialog.check.SetFocus();
    EXPECT_TRUE(dialog.check.IsHighlighted());
    dialog.lots.SetFocus();
    EXPECT_FALSE(dialog.check.IsHighlighted());
}

TEST(PictureButton, PutsBackTheCursorThatItReplacedOnce) {
    Gallery dialog;
    const HCURSOR hand = ::LoadCursorA(nullptr, IDC_HAND);
    const HCURSOR cross = ::LoadCursorA(nullptr, IDC_CROSS);
    const auto moveTo = [&](int x) {
        return dialog.picture.SendMessage(WM_MOUSEMOVE, 0, CPoint(x, 2).ToParam()), ::GetCursor();
    };
    dialog.picture.SetHoverCursor(hand);
    ::SetCursor(cross);
    EXPECT_EQ(moveTo(2), hand);
    EXPECT_EQ(moveTo(3), hand);
    EXPECT_EQ(moveTo(-1), cross);
    ::SetCursor(hand);
    EXPECT_EQ(moveTo(-2), hand);
}

TEST(ArrowButton, IsCutToATriangleInAnEvenSquare) {
    TestWindow window({120, 40});
    using enum CArrowButton::Direction;
    CArrowButton arrows[] = {CArrowButton(Down), CArrowButton(Up), CArrowButton(Left), CArrowButton(Right)};
    for (int i = 0; i < 4; ++i) arrows[i].Create("", WS_VISIBLE, {{5 + 25 * i, 5}, CSize(17, 30)}, &window, i);
    EXPECT_EQ(arrows[0].GetClientRect(), CRect(0, 0, 16, 16));
    const CRgn shape(CRect{});
    ::GetWindowRgn(arrows[0].Handle(), shape.Handle());
    EXPECT_TRUE(::PtInRegion(shape.Handle(), 2, 1) && ::PtInRegion(shape.Handle(), 8, 13));
    EXPECT_FALSE(::PtInRegion(shape.Handle(), 2, 13));
    PaintAndSave(window, "controls_arrows");
}

TEST(XBitmap, GlowsBlendsAndIsShown) {
    CxBitmap bitmap(CClientDC().Handle(), {20, 10});
    const auto pixel = [&](int x, int y) { return CMemoryDC(bitmap.Handle()).GetPixel({x, y}); };
    bitmap.FillSolid(RGB(200, 100, 0));
    bitmap.AddGlow(kWhite, 0, 0, 0);
    bitmap.Blend(kWhite, 100);
    EXPECT_EQ(pixel(0, 0), RGB(200, 100, 0));

    bitmap.AddGlow(RGB(200, 100, 50), 0, 0, 10);
    EXPECT_EQ(pixel(3, 4), RGB(255, 150, 25));
    EXPECT_EQ(pixel(6, 8), RGB(200, 100, 0));
    bitmap.Blend(RGB(100, 100, 101), 50);
    EXPECT_EQ(pixel(3, 4), RGB(177, 125, 63));

    TestWindow window;
    CxBitmapWnd picture;
    ASSERT_TRUE(picture.Create({0, 0, 5, 5}, &window, 1));
    picture.SetBitmap(bitmap.CopyRectToBitmap({3, 4, 8, 9}));
    EXPECT_TRUE(PumpUntil([&] { return CClientDC(picture).GetPixel({0, 0}) == RGB(177, 125, 63); }));
}

TEST(WindowAlpha, RunsFromOpaqueToAFifth) {
    TestWindow window;
    for (const auto& [percent, expected] : {std::pair{0, 255}, {50, 153}, {100, 51}, {300, 51}}) {
        BYTE alpha = 0;
        ASSERT_TRUE(SetWindowAlpha(window, percent));
        ::GetLayeredWindowAttributes(window.Handle(), nullptr, &alpha, nullptr);
        EXPECT_EQ(alpha, expected);
    }
}

}  // namespace
