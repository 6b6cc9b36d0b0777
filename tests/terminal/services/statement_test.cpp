/*
 * Works the statement page of a running terminal through its controls, against a practice gateway.
 * The first test takes one long statement through querying, saving and previewing, so its later
 * steps rest on the rows that the query loaded. The second has the gateway refuse the query and
 * checks what the page then tells, logs and disables.
 */
#include "bus/separated_text.h"
#include "resources/settlesheet_ids.h"
#include "tests/terminal/driver/terminal.h"
#include "winkit/handles.h"
#include "winkit/window_ref.h"

using namespace testing;

namespace {

class Statements : public TerminalTest {
protected:
    // Returns once OK is posted, without waiting for the dialog to finish. The caller can
    // therefore answer the overwrite question or the result box that follows.
    void SaveAs(const char* name) {
        terminal.Find(IDC_STATEMENT_SAVE).Click();
        constexpr int kFileNameField = 1148;  // of the system's file dialog
        const Control dialog = terminal.Window("另存为");
        WindowRef(dialog.Find(kFileNameField).Handle()).SendMessage(WM_SETTEXT, 0, name);
        dialog.Post(WM_COMMAND, IDOK);
    }
};

TEST_F(Statements, SeveralPagesAreShownSavedAndPreviewed) {
    // The order of 110 lots is filled one lot at a time, which makes 110 deals. With the 10 other
    // lines the list must reach 120 rows.
    constexpr int kDeals = 110, kOtherLines = 10;
    gateway.Ask(FunctionCode::SendOrder, Format("S|rb2705|0|0|0|%d|3450|", kDeals));
    for (int deal = 0; deal < kDeals; ++deal) gateway.Fill("1001", 1);
    const Control main = terminal.Start();
    terminal.Menu({"账户", "结算单"});
    // Nothing has been queried yet, so the print command must be answered by a box that asks for a
    // query first.
    terminal.PostBus(kSettlesheet, "_SettlesheetPrint");
    terminal.Answer("请先查询结算单！");

    terminal.Find(IDC_STATEMENT_QUERY).Focus();
    terminal.Press(VK_RETURN);
    const GridControl list = terminal.Grid(IDC_STATEMENT_LIST);
    list.WaitForRowCount(kDeals + kOtherLines);
    main.Screenshot("statement");

    SaveAs("结算单");
    terminal.Answer("结算单.txt 成功");
    const Texts saved = SplitLines(ReadFileContents(terminal.Path("结算单.txt")).value_or(""));
    EXPECT_EQ(saved, list.Column(0));
    EXPECT_THAT(saved, Contains(StartsWith("|500110 ")).Times(1));
    {
        // This handle shares reading and writing but not deletion, so Windows lets nobody delete
        // or rename the file until the block ends. Saving over it has to end in the failure box.
        const KernelHandle inUse(CreateFileA(terminal.Path("结算单.txt").c_str(), GENERIC_READ,
                                             FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
        SaveAs("结算单");
        terminal.Answer("", IDYES);  // the system's question about overwriting
        terminal.Answer("另存文件失败");
    }

    terminal.Find(IDC_STATEMENT_PREVIEW).Click();
    const Control preview = terminal.Window("打印预览");
    EXPECT_FALSE(main.IsVisible());
    std::string count = preview.Find(IDC_PREVIEW_PAGE_NUMBER).Text();
    // "第1页，共3页" becomes "3页", from which ToInt has to take the 3.
    ReplaceFirstText(count, "第1页，共", "");
    const int pages = ToInt(count);
    EXPECT_GE(pages, 2);
    for (int page = 1; page <= pages; ++page) {
        preview.Find(IDC_PREVIEW_PAGE_NUMBER).WaitForText(Format("第%d页，共%d页", page, pages));
        preview.Screenshot(Format("statement_page_%d", page));
        // On the last page the key is pressed once more. It has nowhere to go, and the next button
        // must be disabled by then.
        terminal.Press(VK_NEXT);
    }
    EXPECT_FALSE(preview.Find(IDC_PREVIEW_NEXT).IsEnabled());
    preview.Find(IDC_PREVIEW_PREVIOUS).Click();
    preview.Find(IDC_PREVIEW_ZOOM).Click();
    preview.Screenshot("statement_enlarged");
    preview.Close();
    preview.WaitUntilGone();
    EXPECT_TRUE(list.IsVisible());
}

TEST_F(Statements, AMissingStatementLeavesNothingToSaveOrPrint) {
    gateway.Refuse(FunctionCode::QuerySettlementStatement, "结算单不存在");
    terminal.Start();
    terminal.Menu({"账户", "结算单"});
    terminal.Find(IDC_STATEMENT_MONTHLY).Click();
    const std::string month = terminal.Find(IDC_STATEMENT_MONTH).Entries().at(3);
    terminal.Find(IDC_STATEMENT_MONTH).Choose(month);
    terminal.Find(IDC_STATEMENT_QUERY).Click();
    terminal.Answer("查询结算单失败，可能原因为结算单不存在或结算单服务器未启动。");
    // The request joins the entry's first four bytes and the two at offset 6 into six digits,
    // skipping the two bytes between them.
    EXPECT_THAT(gateway.ReceivedItems(FunctionCode::QuerySettlementStatement),
                ElementsAre("2|" + month.substr(0, 4) + month.substr(6, 2) + "|"));
    EXPECT_FALSE(terminal.Find(IDC_STATEMENT_SAVE).IsEnabled());
    terminal.WaitForLog("查询结算单时未成功：结算单不存在");
}

}  // namespace
