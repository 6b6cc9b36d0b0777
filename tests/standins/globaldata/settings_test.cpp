/*
 * Swaps small texts into OrderSettings.ini, loads GlobalData.dll on a fake bus and checks what the
 * settings, variety keys and contract shortcuts then read as. The text has to be on disk before
 * the load, so each test writes first and loads second. Faults show up as calls the bus records
 * for the frame window, which are compared with the expected messages. Since the tests share one
 * file on disk, its first contents are kept and written back at the end.
 */
#include <gmock/gmock.h>

#include "bus/calls/global_data_calls.h"
#include "bus/calls/shortcut_calls.h"
#include "bus/files.h"
#include "bus/text.h"
#include "tests/support/fake_bus.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Settings : public testing::Test {
protected:
    // Runs after an ASSERT has ended a test early too, so the next test finds the shipped text.
    // The destructor body comes before the members are destroyed, so path and shipped are still
    // valid here.
    ~Settings() override { ReplaceFileContents(path, shipped); }

    // A failed ASSERT leaves this helper but not the calling test, which then goes on without the
    // library loaded.
    void LoadWith(std::string_view file) {
        ASSERT_TRUE(ReplaceFileContents(path, file));
        bus.Load("GlobalData.dll");
    }

    // Takes the second item of each log call, the message text; the first is not compared.
    std::vector<std::string> Logged() const {
        std::vector<std::string> lines;
        for (const Items& items : bus.Calls(kFrameWindow, "_WriteErrorLog")) lines.push_back(items[1]);
        return lines;
    }

    // Must stay above shipped, whose initializer reads this path: members are initialized in order
    // of declaration.
    const std::string path = CommonConfigPath("OrderSettings.ini");
    const std::string shipped = ReadFileContents(path).value();
    FakeBus bus;
};

std::vector<MovableField> FieldOrder(const OrderConfigParam& settings) {
    std::vector<MovableField> fields;
    for (const FieldOrderEntry& entry : settings.fieldOrder) fields.push_back(entry.field);
    return fields;
}

}  // namespace

TEST_F(Settings, TheShippedFileIsValidAndAChangeLeavesTheRestAlone) {
    LoadWith(shipped);
    OrderConfigParam expected = GetOrderConfigParam();
    EXPECT_THAT(Logged(), IsEmpty());
    EXPECT_EQ(expected.oneKeyOrders[OneKey::SellAtMarket].key, '0');

    // The same single edit is made to the copy taken earlier, so a byte changed anywhere else in
    // the settings fails the comparison.
    ASSERT_TRUE(ChangeOrderConfigParam([](OrderConfigParam& settings) { settings.accountPage = 4; }));
    expected.accountPage = 4;
    EXPECT_EQ(BytesOf(GetOrderConfigParam()), BytesOf(expected));

    // A buffer too short for the settings must make the command fail.
    char tooSmall[44] = {};
    EXPECT_FALSE(SendBus(kGlobalData, "_SetOrderConfigParam", {}, Into(tooSmall)));
}

TEST_F(Settings, AreReadByName) {
    LoadWith(
        "[Sending]\nConfirmOrders=0\nReverseOpenMode=AllAtOnce\nFollowPriceTicks=3\n"
        "[Input]\nFieldOrder=Quantity, Price, BuySell, OpenClose\n[FollowPrice]\nBatch=1\n"
        "[Locks]\nPopup=Contract,Quantity\n[OneKey]\nSellBelowAsk=+\nSellBelowAskLots=5\n"
        "[VarietyKeys]\nKey1=1,cu,铜\n[Contract1]\nContract=cu1005\nDefaultLots=2\nCloseOffset=0.5\n");
    const OrderConfigParam settings = GetOrderConfigParam();
    using enum MovableField;
    EXPECT_FALSE(settings.ConfirmsOrders());
    EXPECT_EQ(settings.reverseOpenMode, ReverseOpenMode::AllAtOnce);
    EXPECT_THAT(FieldOrder(settings), ElementsAre(Quantity, Price, BuySell, OpenClose));
    // FollowPriceTicks=3 counts for a window switched on under [FollowPrice]: Batch=1 gives 3,
    // while ProfitLoss is not listed and gives 0.
    EXPECT_EQ(settings.OverPriceTicks(OrderWindow::Batch), 3);
    EXPECT_EQ(settings.OverPriceTicks(OrderWindow::ProfitLoss), 0);
    // Comparing bytes also proves that the locks not named in the file stay zero.
    EXPECT_EQ(BytesOf(settings.Locks(OrderWindow::Popup)), BytesOf(FieldLocks{.contract = 1, .quantity = 1}));
    EXPECT_EQ(BytesOf(settings.oneKeyOrders[OneKey::SellBelowAsk]), BytesOf(OneKeyOrderSetting{0, 5, '+'}));

    const VarietyShortcutKeys keys = GetVarietyShortcutKeys();
    ASSERT_EQ(keys.Rows().size(), 1u);
    EXPECT_STREQ(keys.rows[0].name, "铜");
    EXPECT_EQ(FindOrderInputShortcut("cu1005").value().closeOffset, 0.5);
    // The lookup needs the whole contract name; the leading part of cu1005 finds nothing.
    EXPECT_FALSE(FindOrderInputShortcut("cu"));
    EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(Settings, NonsenseKeepsTheSafeDefaultAndIsLogged) {
    // Five settings are bad here: yes is no switch value, -1 is negative, Price stands twice,
    // BuyAtMarket wants the key CancelAll already has, and a splitter of 0 is refused. CancelAll
    // itself keeps its key.
    LoadWith(
        "[Sending]\nConfirmOrders=yes\nQuickOrderTicks=-1\n[Input]\nFieldOrder=Price,Price,BuySell,OpenClose\n"
        "[OneKey]\nCancelAll=1\nBuyAtMarket=1\n[AccountWindow]\nPositionSplitter=0\n");
    const OrderConfigParam settings = GetOrderConfigParam();
    using enum MovableField;
    EXPECT_TRUE(settings.ConfirmsOrders());
    EXPECT_EQ(settings.quickOrderTicks, 0);
    // The faulty order is dropped as a whole for the default one, not patched up around the
    // repeated Price.
    EXPECT_THAT(FieldOrder(settings), ElementsAre(BuySell, OpenClose, Price, Quantity));
    EXPECT_EQ(settings.oneKeyOrders[OneKey::BuyAtMarket].key, 0);
    EXPECT_GT(settings.positionSplitter, 0);
    // One line for each of the five refused settings, then one summary that carries their count.
    ASSERT_EQ(Logged().size(), 6u);
    EXPECT_EQ(Logged()[0], "下单设置无效，没有采用：[Sending] ConfirmOrders=yes");
    EXPECT_EQ(Logged()[5], Format("下单设置文件%s有误：有5项设置无效（见日志）。这些设置已改用默认的。", path));
}

// The trader hears of the file once, and the defaults send one lot with each one-key order.
TEST(SettingsDamage, AnEmptyOrGarbledFileIsNamedAndUsableDefaultsServe) {
    const std::string path = CommonConfigPath("OrderSettings.ini");
    const std::string shipped = ReadFileContents(path).value();
    std::string garbage(shipped.size(), '\0');
    for (std::size_t index = 0; index < garbage.size(); ++index) garbage[index] = static_cast<char>(index * 7919 >> 3);
    // A null pointer stands for a missing file, while the empty string writes a file of zero
    // bytes; the two are reported with different faults.
    const std::pair<const char*, const char*> kCases[] = {
        {"", "其中没有一项设置"}, {"\x01\x02\xFF\r\nnot a setting\r\n", "其中没有一项设置"}, {nullptr, "文件不存在"}};
    for (const auto& [bytes, fault] : kCases) {
        if (bytes) {
            ReplaceFileContents(path, bytes);
        } else {
            DeleteFileA(path.c_str());
        }
        // A new bus for each case starts with no recorded calls and loads the library again, so
        // the once-only hint can be checked anew.
        FakeBus bus;
        bus.On(kFrameWindow, "_SetHintText");
        bus.On(kFrameWindow, "_WriteErrorLog");
        bus.Load("GlobalData.dll");
        const OrderConfigParam settings = GetOrderConfigParam();
        // The second read must not repeat the hint or the log line; the matchers below accept
        // exactly one call of each.
        GetOrderConfigParam();
        const std::string named = Format("下单设置文件%s有误：%s。这些设置已改用默认的。", path, fault);
        EXPECT_THAT(bus.Calls(kFrameWindow, "_SetHintText"), ElementsAre(ElementsAre("4", named))) << fault;
        EXPECT_THAT(bus.Calls(kFrameWindow, "_WriteErrorLog"), ElementsAre(ElementsAre(testing::_, named))) << fault;
        for (const OneKeyOrderSetting& oneKey : settings.oneKeyOrders) EXPECT_EQ(oneKey.quantity, 1) << fault;
        EXPECT_TRUE(settings.ConfirmsOrders()) << fault;
    }
    // 0 lots stays the contract's default lots.
    ReplaceFileContents(path, "[OneKey]\nBuyAtMarketLots=0\n");
    FakeBus bus;
    bus.On(kFrameWindow, "_SetHintText");
    bus.Load("GlobalData.dll");
    const OrderConfigParam settings = GetOrderConfigParam();
    EXPECT_EQ(settings.oneKeyOrders[OneKey::BuyAtMarket].quantity, 0);
    EXPECT_EQ(settings.oneKeyOrders[OneKey::SellAtMarket].quantity, 1);
    // An explicit 0 is a valid value and raises no hint, whereas the lots of SellAtMarket, absent
    // from the file, fall back to 1.
    EXPECT_THAT(bus.Calls(kFrameWindow, "_SetHintText"), IsEmpty());
    ReplaceFileContents(path, shipped);
}

TEST_F(Settings, SavingAContractsDefaultsChangesOnlyTheFieldsNamed) {
    LoadWith("[Contract1]\nContract=a\n[Contract2]\nContract=b\nDefaultLots=2\nMaxLimitOrderLots=50\n");
    // The record's maxLimitOrderLots is 0, but the mask names DefaultQuantity alone, so the stored
    // 50 survives and b becomes 7 and 50.
    ASSERT_TRUE(SaveOrderInputShortcut({.contract = "b", .defaultQuantity = 7}, ShortcutField::DefaultQuantity));
    // With a mask of 0 the entry is still created under its exchange and contract, but the 9 lots
    // are not taken over.
    ASSERT_TRUE(SaveOrderInputShortcut({.contract = "new", .exchange = "A", .defaultQuantity = 9}, 0));

    std::vector<std::string> entries;
    // The number of entries read so far is the next index, and the first empty answer ends the
    // loop.
    while (const auto entry = GetOrderInputShortcut(static_cast<int>(entries.size()))) {
        entries.push_back(
            Format("%s%s %d %d", entry->exchange, entry->contract, entry->defaultQuantity, entry->maxLimitOrderLots));
    }
    // The newly created entry is listed ahead of the two that came from the file.
    EXPECT_THAT(entries, ElementsAre("Anew 0 0", "a 0 0", "b 7 50"));
}
