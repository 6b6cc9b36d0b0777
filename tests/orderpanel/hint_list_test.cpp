// The hint lines of an order panel, which the quantities, the hints and the variety list share.
#include "orderpanel/hint_list.h"

#include <gtest/gtest.h>

#include "tests/support/windows.h"

namespace {

constexpr int kLines = 8;
constexpr int kLineWidth = 150;  // as in the normal order area
constexpr char kResult[] = "委托单发送成功(买入|开仓|3|2990):委托单号=1001";

class HintList : public testing::Test {
protected:
    HintList() {
        hints.Create(window, kLines, 18, kLineWidth);
        hints.MoveWindow({0, 0, 400, 200});
    }
    std::string Line(int line) const { return hints.GetCellText(line, 0); }
    std::string Lines(int first, int end) const {
        std::string text;
        for (int line = first; line < end; ++line) text += Line(line);
        return text;
    }

    TestWindow window;
    OrderHintList hints;
};

VarietyRow Variety(const char* code, const char* contract) {
    VarietyRow row{};
    CopyText(row.code, code);
    CopyText(row.contract, contract);
    CopyText(row.name, "品种");
    return row;
}

}  // namespace

TEST_F(HintList, AQuantityReplyAfterAResultLeavesTheResultWhole) {
    hints.ShowHint(kResult);
    ASSERT_FALSE(Line(4).empty());  // the number is on the next line
    ASSERT_EQ(Lines(3, kLines), kResult);

    hints.ShowQuantities("10", "5", "可平：0/0");
    EXPECT_EQ(Line(0), "可用：10");
    EXPECT_EQ(Line(2), "可平：0/0");
    EXPECT_EQ(Lines(3, kLines), kResult);

    // The next hint takes the result's lines, and clears those that it does not need.
    hints.ShowHint("下单");
    EXPECT_EQ(Line(3), "下单");
    EXPECT_EQ(Lines(4, kLines), "");
    EXPECT_EQ(Line(0), "可用：10");
}

TEST_F(HintList, QuantitiesOverTheVarietiesClearTheRestOfTheList) {
    const VarietyRow varieties[] = {Variety("1", "rb2705"), Variety("2", "m2705"), Variety("3", "cu2703"),
                                    Variety("4", "au2706"), Variety("5", "ag2706")};
    hints.ShowVarieties(varieties);
    ASSERT_NE(Line(4).find("ag2706"), std::string::npos);

    hints.ShowQuantities("10", "5", "可平：0/0");
    EXPECT_EQ(Line(1), "可开：5");
    EXPECT_EQ(Lines(3, kLines), "");
}

TEST_F(HintList, AHintOverTheVarietiesStaysWhenTheQuantitiesCome) {
    const VarietyRow varieties[] = {Variety("1", "rb2705"), Variety("2", "m2705"),  Variety("3", "cu2703"),
                                    Variety("4", "au2706"), Variety("5", "ag2706"), Variety("6", "ru2709")};
    hints.ShowVarieties(varieties);
    hints.ShowHint(kResult);
    hints.ShowQuantities("10", "5", "可平：0/0");
    EXPECT_EQ(Lines(3, kLines), kResult);
}
