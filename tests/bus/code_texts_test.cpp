#include "bus/codes/code_texts.h"

#include <gtest/gtest.h>

#include "bus/records/order_config_param.h"

TEST(CodeTexts, GiveTheWordOrWhenSwappedItsOpposite) {
    const struct {
        std::string actual, expected;
    } cases[] = {
        {BuySellText("0"), "买入"},
        {BuySellText("0", true), "卖出"},
        {BuySellCode("卖出"), "1"},
        {BuySellCode("卖出", true), "0"},
        {OpenCloseText("1"), "平仓"},
        {OpenCloseText("2", true), "平今"},
        {OpenCloseCode("开仓", true), "1"},
        {HedgeText("2"), "套利"},
        {HedgeText("2", true), "保值"},
        {HedgeCode("保值", true), "0"},
        {HedgeCode("套利", true), "1"},
        {PriceModeText("2"), "加减最新价"},
        {PriceModeText("2", true), "市价"},
        {PriceModeCode("加减最新价"), ""},
        {BasicPriceModeText("2"), ""},
        {SentFlagText("x"), "未发"},
        {SentFlagText("", true), "已发"},
        {SentFlagCode("x"), ""},
        {YesNoTextOfInt(1), "是"},
        {YesNoTextOfInt(2), ""},
        {OrderKindText("1"), "普通委托"},
        {OrderKindText("2"), "普通委托"},
        {OrderKindCode("普通委托"), "1"},
        {OrderKindCode("小窗委托"), "1"},
        {OrderKindText("10"), "快捷平仓"},
        {SpreadTypeText("SPC"), "SPC期货跨品种"},
        {BuySellText("00"), ""},
        {BuySellLabel(""), "N/A"},
        {HedgeLabel("2"), "N/A"},
        {GetCurrencyName(""), "人民币"},
        {GetCurrencyName("4"), ""},
    };
    for (const auto& test : cases) EXPECT_EQ(test.actual, test.expected) << "case " << &test - cases;
}

TEST(CodeTexts, KnowEveryOrderStatus) {
    const struct {
        const char *letter, *text;
        int image;
        bool cancellable;
    } cases[] = {
        {"n", "等待发出", 5, true},  {"a", "已经报入", 0, true},  {"p", "部分成交", 6, true},
        {"c", "全部成交", 1, false}, {"f", "等待撤除", 3, false}, {"d", "已经撤销", 2, false},
        {"q", "场内拒绝", 7, false}, {"m", "主机撤单", 4, false}, {"e", "错误委托", 8, false},
        {"b", "部成部撤", 4, false}, {"g", "撤单发出", 8, false}, {"s", "正在申报", 5, false},
        {"", "", 8, false},
    };
    for (const auto& status : cases) {
        SCOPED_TRACE(status.letter);
        EXPECT_EQ(OrderStatusText(status.letter), status.text);
        EXPECT_EQ(ConditionOrderStatusCode(status.text), status.letter);
        EXPECT_EQ(OrderStatusIndex(status.letter), status.image);
        EXPECT_EQ(IsCancellable(status.letter), status.cancellable);
    }
    // A letter of the three, alone: not a text that holds one, nor another case.
    for (const char* status : {"na", "pa", "A", "N"}) EXPECT_FALSE(IsCancellable(status)) << status;

    // Two letters mean something else for a condition order.
    EXPECT_EQ(ConditionOrderStatusText("g"), "等待发送");
    EXPECT_EQ(ConditionOrderStatusText("s"), "正在发送");
    EXPECT_EQ(ConditionOrderStatusText("c"), "全部成交");
    EXPECT_EQ(ConditionOrderStatusText("z"), "N/A");
}

TEST(OrderSettings, KeepEachWindowsFlagsWhereTheGlobalDataExpectsThem) {
    const struct {
        OrderWindow window;
        int followPrice, locks;
    } cases[] = {{OrderWindow::Normal, 56, 300},     {OrderWindow::Popup, 60, 332},
                 {OrderWindow::Batch, 72, 364},      {OrderWindow::Condition, 68, 396},
                 {OrderWindow::ProfitLoss, 64, 428}, {OrderWindow::SingleLeg, 76, 460},
                 {OrderWindow::Combination, 80, 492}};
    OrderConfigParam settings;
    const auto offsetOf = [&](auto& field) {
        return reinterpret_cast<char*>(&field) - reinterpret_cast<char*>(&settings);
    };
    for (const auto& [window, followPrice, locks] : cases) {
        EXPECT_EQ(offsetOf(settings.FollowPrice(window)), followPrice);
        EXPECT_EQ(offsetOf(settings.Locks(window)), locks);
    }
}
