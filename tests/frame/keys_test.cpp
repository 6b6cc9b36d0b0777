/*
 * Sends key strokes to the frame as bus messages and checks two things: whether the frame reports
 * the key as used, and what reached the spies or the order input. The fixture tests run inside the
 * main window's modal loop, where the answer depends on the lock, the module shown, the held
 * modifier and the order settings. The last test calls the key matcher directly, without a window.
 */
#include "bus/cells/contract_cells.h"
#include "frame/keys/one_key_match.h"
#include "tests/frame/main_window_fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class KeysTest : public MainWindowTest {
protected:
    // As the host passes a key stroke on.
    int Press(UINT key, UINT modifier = 0, HWND target = nullptr, UINT flags = 0) {
        BYTE held[256] = {};
        // The modifier is held only in this thread's keyboard table, and is released after the
        // call so that the next Press starts with no key down.
        if (modifier) held[modifier] = 0x80;
        SetKeyboardState(held);
        // The low word is a repeat count of 1. The high word takes the scan code together with KF_
        // flags, so KF_REPEAT ends up as the bit that says the key was already down.
        const LPARAM keyData = MAKELPARAM(1, MapVirtualKeyA(key, MAPVK_VK_TO_VSC) | flags);
        const int used =
            SendBus(kFrameWindow, "_ReciveMessage", {WM_KEYDOWN, key, keyData, target ? target : window.Handle()});
        held[modifier] = 0;
        SetKeyboardState(held);
        return used;
    }
};

TEST_F(KeysTest, OpenWindowsUnlessTheConsoleIsLocked) {
    LogIn();
    Grant("16");
    Run([&] {
        // Drops what login and opening sent, so that the list below holds the calls caused by the
        // keys alone.
        host.TakeSpyCalls();
        EXPECT_EQ(Press(VK_F3), 1);
        EXPECT_EQ(Press(VK_F4), 1);
        EXPECT_EQ(Press(VK_F2, VK_SHIFT), 1);
        EXPECT_EQ(Press(VK_F8), 0);
        EXPECT_THAT(Calls({"Item"}),
                    ElementsAre("_Flashticket _CheckCurrentItem", "_Stopguard _SelectOrderItem _TJOrder",
                                "_Ledgerpane _SelectMenuItem _Plainticket 2"));

        // Adding 0 turns the character into an int, which the spies record as 65. The message
        // itself appears as 260, the value of WM_SYSKEYDOWN.
        EXPECT_EQ(SendBus(kFrameWindow, "_ReciveMessage", {WM_SYSKEYDOWN, 'A' + 0, 0}), 1);
        EXPECT_THAT(Calls({"_Prefdesk _Recive", "_Plainticket _Recive"}),
                    ElementsAre("_Plainticket _ReciveMessage 260 65 0", "_Prefdesk _ReciveMessage 260 65 0"));

        // F4 worked a moment ago, so the lock console's answer is the only thing that changed.
        host.OnSpy(kLockConsole, "_QueryLockConsole", 1);
        EXPECT_EQ(Press(VK_F4), 0);
        EXPECT_THAT(Calls({"Item"}), IsEmpty());
    });
}

TEST_F(KeysTest, FillTheNormalOrderAreaOnlyWhileItIsShown) {
    std::vector<std::string> inputs;
    // Records each input as mask:contract|buySell|openClose|price|quantity. Mask 12 comes with
    // buySell and openClose, 32 with the price, 17 with contract and quantity.
    host.OnSpy(kPlainticket, "_SetOrderInput", [&](const BusCall& call) {
        const OrderInputRecord& order = *call.ResultAs<OrderInputRecord>();
        inputs.push_back(Format("%d:%s|%s|%s|%s|%s", order.fieldMask, order.contract, order.buySell, order.openClose,
                                order.price, order.quantity));
        return 0;
    });
    Run([&] {
        // The rows are deliberately not in order of code: cu2703 is last here but is filled in
        // before cu2705, and al2701 is not offered. Eight keys count as used below, yet seven
        // inputs arrive, since there are two cu contracts for three function keys.
        FillTable(kContractTable, kContractCellCount,
                  {{{ContractCell::Code, "cu2705"}, {ContractCell::VarietyCode, "cu"}},
                   {{ContractCell::Code, "al2701"}, {ContractCell::VarietyCode, "al"}},
                   {{ContractCell::Code, "cu2703"}, {ContractCell::VarietyCode, "cu"}}});
        for (const UINT key : std::initializer_list<UINT>{'Q', 'W', 'E', 'R', 'T', VK_F1, VK_F2, VK_F3})
            EXPECT_EQ(Press(key, VK_CONTROL), 1);
        EXPECT_THAT(inputs, ElementsAre("12:|0|0||", "12:|0|1||", "12:|1|0||", "12:|1|1||", "32:|||0|",
                                        "17:cu2703||||1", "17:cu2705||||1"));

        EXPECT_EQ(Press('Q'), 0);
        SelectMenuItem(kPrefdesk);
        EXPECT_EQ(Press('Q', VK_CONTROL), 0);
    });
}

TEST_F(KeysTest, AreOneKeyOrdersOnlyWhenNothingElseWantsThem) {
    Run([&] {
        EXPECT_EQ(Press('1'), 0);
        ChangeOrderConfigParam([](OrderConfigParam& settings) { settings.alternativeMode = true; });
        EXPECT_EQ(Press('1', 0, Control(IDC_HINT_LINE).Handle()), 1);

        EXPECT_EQ(SendBus(kFrameWindow, "_ReciveMessage", {WM_KEYDOWN, '1' + 0, 0}), 0);
        EXPECT_EQ(Press('1', 0, FindWindowA("TaskbarNotifier", nullptr)), 0);
        // Each answer is set back to 0 before the next case, so that one reason at a time keeps
        // the key from being used.
        for (const char* module : {kLogin, kLedgerpane}) {
            host.OnSpy(module, "_QueryChecked", 1);
            EXPECT_EQ(Press('1'), 0) << module;
            host.OnSpy(module, "_QueryChecked", 0);
        }
        SelectMenuItem(kPrefdesk);
        EXPECT_EQ(Press('1'), 0);
        SelectMenuItem(kPlainticket);
        host.OnSpy(kStopguard, "_GetPopupWindowType", [](const BusCall& call) { return *call.ResultAs<int>() = 2; });
        EXPECT_EQ(Press('1'), 0);
    });
}

TEST_F(KeysTest, AHeldOneKeyActsOnce) {
    Run([&] {
        ChangeOrderConfigParam([](OrderConfigParam& settings) { settings.alternativeMode = true; });
        EXPECT_EQ(Press(VK_DECIMAL), 1);
        // The repeat still counts as used, though it sends no second __DelAllOrder.
        EXPECT_EQ(Press(VK_DECIMAL, 0, nullptr, KF_REPEAT), 1);
        EXPECT_THAT(Calls({"__DelAllOrder"}), testing::SizeIs(1));
    });
}

TEST(OneKeyMatch, TakesDigitsAndTheNumericPad) {
    OrderConfigParam settings{.cancelAllKey = '-', .reverseModifier = ReverseModifier::Control};
    settings.oneKeyOrders[OneKey::SellAtMarket].key = '5';
    settings.oneKeyOrders[OneKey::BuyAtMarket].key = 'A';
    EXPECT_EQ(MatchOneKeyOrderKey('5', {}, settings), (OneKeyPress{'5', false}));
    // The numeric pad's 5 matches the order key '5'. The second member is true only when the held
    // modifier is the configured one, as the Windows key in the next line shows.
    EXPECT_EQ(MatchOneKeyOrderKey(VK_NUMPAD5, ReverseModifier::Control, settings), (OneKeyPress{'5', true}));
    EXPECT_EQ(MatchOneKeyOrderKey(VK_SUBTRACT, ReverseModifier::Windows, settings), (OneKeyPress{'-', false}));
    // 'A' is configured above and still does not match, because letters are not taken. VK_INSERT
    // has the value 45, the same as the character '-', so comparing raw codes would mistake Insert
    // for the cancel key.
    for (const unsigned key : {0, int{'6'}, int{'A'}, VK_INSERT})
        EXPECT_EQ(MatchOneKeyOrderKey(key, {}, settings), std::nullopt) << key;
}

}  // namespace
