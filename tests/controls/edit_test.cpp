#include "tests/controls/gallery.h"

#include "bus/text.h"

namespace {

constexpr auto kUp = StepDirection::Up;
constexpr auto kDown = StepDirection::Down;

TEST(NumberEntry, StepsWithinTheRange) {
    const struct {
        const char* text;
        StepDirection direction;
        SpinRange range;
        const char* expected;
    } cases[] = {
        {"1.5", kUp, {0, 10, 0.25, 2}, "1.75"},
        {"100", kUp, {0, 100, 1, 0}, "100"},
        {"100", kDown, {0, 100, 1, 0}, "99"},
        {"", kUp, {0, 100, 1, 0}, "1"},
        {"9.9", kUp, {0, 10, 0.25, 2}, "9.90"},
        {"-0.2", kUp, {-1, 1, 0.2, 1}, "0.0"},
        {"0.1", kUp, {0, 0.3, 0.2, 1}, "0.3"},    // 0.1 + 0.2 is a little more than 0.3
        {"0.3", kDown, {0.2, 1, 0.1, 1}, "0.2"},  // and 0.3 - 0.1 a little less than 0.2
        {"2147483647", kUp, {0, 1e12, 1, 0}, "2147483648"},
    };
    for (const auto& c : cases) EXPECT_EQ(StepNumber(c.text, c.direction, c.range), c.expected) << c.text;
}

TEST(XEdit, FiltersWhatIsTyped) {
    Gallery dialog;
    CxEditPrice& price = dialog.price;
    price.SetSpinRange(0, 999.99, 0.01, 2);
    const struct {
        CxEdit& edit;
        const char* text;
        TextSelection selection;
        const char* typed;
        const char* expected;
    } cases[] = {
        {dialog.lots, "", {0, 0}, "12345", "123"},  {dialog.lots, "999", {0, 3}, "5", "5"},
        {price, "", {0, 0}, "1234.5.67", "123.56"}, {price, "", {0, 0}, ".a- 5", "5"},
        {price, "1.25", {1, 1}, "789", "178.25"},   {price, "1.25", {3, 4}, "78", "1.27"},
        {price, "123.45", {0, 6}, "7", "7"},        {price, "123.4", {3, 5}, "7", "123.4"},
        {price, "12", {2, 2}, "\b", "1"},
    };
    for (const auto& c : cases) {
        c.edit.SetWindowText(c.text);
        c.edit.SetFocus();
        c.edit.SetSel(c.selection.start, c.selection.end);
        Type(c.typed);
        EXPECT_EQ(c.edit.GetWindowText(), c.expected) << c.text << " + " << c.typed;
    }
    for (const char byte : std::string_view("价")) price.SendMessage(WM_CHAR, static_cast<BYTE>(byte));
    EXPECT_EQ(price.GetWindowText(), "1");
    EXPECT_TRUE(price.IsChanged());
    EXPECT_FALSE(dialog.lots.IsChanged());

    price.SetAllowNegative(true);
    TypeInto(price, "12-3");
    EXPECT_EQ(price.GetWindowText(), "-3");
    price.SetRefuseLeadingZero(true);
    price.SetDecimals(0);
    TypeInto(price, "010.5");
    EXPECT_EQ(price.GetWindowText(), "10.5");
}

// With a whole tick the point is taken, and every digit after it: neither a price nor a number of lots grows tenfold
// behind the trader's back. The tick check refuses such a price, and the quantity checks such lots.
TEST(XEdit, ANumberWithoutDecimalsKeepsItsPoint) {
    Gallery dialog;
    CxEditPrice& price = dialog.price;
    const struct {
        const char* typed;
        const char* expected;
    } cases[] = {
        {"3490.5", "3490.5"},     {"3500.0", "3500.0"},  {"3490.55", "3490.55"},
        {"999999.5", "999999.5"}, {"1234567", "123456"},
    };
    for (const auto& c : cases) {
        price.SetSpinRange(0, 999999, 1, 0);
        TypeInto(price, c.typed);
        EXPECT_EQ(price.GetWindowText(), c.expected) << c.typed;
    }
}

// A price that follows the market stops following once the trader has changed it, whichever way.
TEST(XEdit, APriceIsChangedByEveryEditThatAltersItsText) {
    Gallery dialog;
    CxEditPrice& price = dialog.price;
    price.MoveWindow(10, 20, 200, 20);  // an edit without scrolling takes no more than it can show
    const auto putOnClipboard = [](std::string_view text) {
        ASSERT_TRUE(::OpenClipboard(nullptr));
        ::EmptyClipboard();
        HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
        CopyText({static_cast<char*>(::GlobalLock(block)), text.size() + 1}, text);
        ::GlobalUnlock(block);
        ::SetClipboardData(CF_TEXT, block);
        ::CloseClipboard();
    };
    putOnClipboard("36");
    const struct {
        const char* name;
        TextSelection selection;
        std::function<void()> edit;
        const char* expected;
    } cases[] = {
        {"Delete", {1, 1}, [] { PressKey(VK_DELETE); }, "301"},
        {"Delete at the end", {4, 4}, [] { PressKey(VK_DELETE); }, "3501"},
        {"Shift+Insert", {0, 2}, [] { PressKey(VK_INSERT, VK_SHIFT); }, "3601"},
        {"paste", {0, 2}, [&] { price.SendMessage(WM_PASTE); }, "3601"},
        {"clear", {3, 4}, [&] { price.SendMessage(WM_CLEAR); }, "350"},
        {"nothing to clear", {3, 3}, [&] { price.SendMessage(WM_CLEAR); }, "3501"},
        {"Shift+Delete, which cuts", {0, 2}, [] { PressKey(VK_DELETE, VK_SHIFT); }, "01"},
    };
    for (const auto& c : cases) {
        price.SetWindowText("3501");
        price.SetChanged(false);
        price.SetFocus();
        price.SetSel(c.selection.start, c.selection.end);
        c.edit();
        EXPECT_EQ(price.GetWindowText(), c.expected) << c.name;
        EXPECT_EQ(price.IsChanged(), c.expected != std::string_view("3501")) << c.name;
    }
}

TEST(XEdit, StepsOnceForAClickOrAnArrowKey) {
    Gallery dialog;
    CxEdit& price = dialog.price;
    const CWnd& spin = *price.GetSpinButton();
    const auto tap = [&](int y) {  // no tick can come between the two
        spin.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, CPoint(5, y).ToParam());
        spin.SendMessage(WM_LBUTTONUP, 0, CPoint(5, y).ToParam());
        return price.GetWindowText();
    };
    const int half = spin.GetWindowRect().Height() / 2;
    EXPECT_EQ(tap(half + 1), "1.25");
    EXPECT_EQ(tap(half), "1.50");
    EXPECT_EQ(price.GetSel().start, 4);

    price.SetFocus();
    PressKey(VK_RIGHT);
    EXPECT_EQ(price.GetWindowText(), "1.75");

    price.SetWindowText("10");
    price.SetChanged(false);
    price.StepUp();
    EXPECT_EQ(price.GetWindowText(), "10.00");
    EXPECT_TRUE(price.IsChanged());

    for (const auto& [given, kept] : {std::pair{0.0000004, 1.0}, {0.1234567, 0.123457}}) {
        price.SetSpinRange(0, 1, given, 6);
        EXPECT_DOUBLE_EQ(price.GetStep(), kept);
    }
}

TEST(XEdit, AHeldSpinButtonRepeatsUntilItLosesTheMouseOrIsDisabled) {
    Gallery dialog;
    CxEdit& lots = dialog.lots;
    const CWnd& spin = *lots.GetSpinButton();
    const std::function<void()> interruptions[] = {[] { ::ReleaseCapture(); }, [&] { lots.EnableWindow(false); }};
    for (const auto& interrupt : interruptions) {
        lots.SetWindowText("1");
        MouseDown(spin, {5, 2});
        ASSERT_TRUE(PumpUntil([&] { return std::stoi(lots.GetWindowText()) > 5; }));
        interrupt();
        const std::string stopped = lots.GetWindowText();

        // Another edit's button, held meanwhile, shows that many ticks have passed.
        dialog.price.SetWindowText("0");
        CWnd& clock = *dialog.price.GetSpinButton();
        clock.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, CPoint(5, 2).ToParam());
        ASSERT_TRUE(PumpUntil([&] { return std::stod(dialog.price.GetWindowText()) >= 1; }));
        clock.SendMessage(WM_LBUTTONUP);
        EXPECT_EQ(lots.GetWindowText(), stopped);
    }
}

TEST(XEdit, ItsSpinButtonFollowsIt) {
    Gallery dialog;
    const CWnd& spin = *dialog.lots.GetSpinButton();
    dialog.lots.MoveWindow(10, 20, 50, 20);
    EXPECT_EQ(spin.GetRectInParent(), CRect(60, 19, 74, 40));
    dialog.lots.EnableWindow(false);
    EXPECT_FALSE(spin.IsWindowEnabled());
    dialog.ShowWindow(SW_HIDE);
    dialog.lots.ShowWindow(SW_HIDE);
    dialog.ShowWindow();
    EXPECT_FALSE(spin.IsWindowVisible());
}

}  // namespace
