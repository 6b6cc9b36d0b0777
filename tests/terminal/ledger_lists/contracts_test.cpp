/*
 * Checks the contract page and its rate dialog against a practice gateway whose positions, answers
 * and refusals each test sets for itself. The dialog is opened either by F12 from the contract
 * list or from a held position, and its margin estimate is compared to the cent. A refusal or an
 * answer is set just before the action that asks for it, so the order of those lines matters.
 */
#include "ledgerpane/contracts/contract_page.h"
#include "resources/ledgerpane_contracts_ids.h"
#include "resources/skinvault_ids.h"
#include "tests/terminal/ledger/ledger_test.h"

class ContractPage : public LedgerTest {
protected:
    // From the position page, as a trader opens it for a position that the books hold.
    Control OpenRates(std::string_view contract) {
        // The terminal is started here, so a test adds its position to the gateway before the
        // call. The click on the contract's row tells the dialog which contract to open with.
        Start();
        ClickTab("查持仓");
        const GridControl positions = terminal.Grid(IDC_POSITIONS_GRID);
        positions.ClickCell(positions.WaitForRow(PositionKey::Contract, contract), PositionKey::Contract);
        terminal.Find(IDC_POSITIONS_RATES).Click();
        return terminal.Window("查询费率");
    }
};

TEST_F(ContractPage, FiltersByExchangeAndPreparesABuyOrder) {
    Start();
    terminal.ChangeOrderSettings([](OrderConfigParam& settings) { settings.fixedPriceTicks = 2; });
    ClickTab("查合约");
    const GridControl contracts = terminal.Grid(IDC_CONTRACTS_GRID);
    contracts.WaitForRowCount(8);
    terminal.Main().Screenshot("ledger_contracts");

    // Set before the exchange is chosen: the list must come down to the one contract even if the
    // server turns a new query down.
    gateway.Refuse(FunctionCode::QueryContracts, "忙");
    terminal.Find(IDC_CONTRACTS_EXCHANGE).Choose("中金所");
    WaitForColumn(contracts, ContractKey::Code, {"IF2703"});
    contracts.DoubleClickCell(0, ContractKey::Name);
    terminal.Find(IDC_ORDER_CONTRACT).WaitForText("IF2703");
    terminal.Find(IDC_ORDER_PRICE).WaitForText("3900.6");

    contracts.Focus();
    terminal.Press(VK_F12);
    const Control dialog = terminal.Window("查询费率");
    EXPECT_EQ(dialog.Find(IDC_RATES_SEAT).Text(), "J001");
    terminal.Press(VK_ESCAPE);
    dialog.WaitUntilGone();
}

TEST_F(ContractPage, TheRateDialogEstimatesAPositionsMargin) {
    gateway.AddPosition("m2705", Side::Buy, 2, 0, 3000);
    gateway.AddPosition("cu2703", Side::Sell, 7, 0, 68000);
    const Control dialog = OpenRates("m2705");
    const Control margin = dialog.Find(IDC_RATES_MARGIN);
    const GridControl rates = dialog.Grid(IDC_RATES_GRID);
    const auto estimate = [&] { return dialog.Find(IDC_RATES_QUERY).Click(), margin.Text(); };
    EXPECT_EQ(estimate(), "6000.00");
    EXPECT_EQ(rates.RowCount(), 18);
    EXPECT_EQ(ToDouble(rates.Cell(5, 3)), 5);
    dialog.Screenshot("ledger_rates");

    // An older server, which knows only the plain query.
    const std::string fees = "Y|||||||0|0|0|0|0|0|0|0|0|0|0|0|0|";
    gateway.Refuse(FunctionCode::QueryFeeRatesEx, "不支持", PracticeGateway::kForEver);
    gateway.Answer(FunctionCode::QueryFeeRates, fees + "0.1|5|0.2|0|0.3|0|0.4|0|");
    // The plain answer ends in two groups of four rates, shown in separate columns. A buy takes
    // the first two: 2 lots at 3000 with 10 units a lot make 60000, 0.1 of that is 6000, and 5 a
    // lot adds 10.
    EXPECT_EQ(estimate(), "6010.00");
    EXPECT_THAT(rates.Rows().at(0).cells, ElementsAre("买保证金率按金额收取", "0.1", "0.3", ""));

    dialog.Find(IDC_RATES_CONTRACT).Choose("cu2703");
    EXPECT_EQ(rates.Cell(0, 1) + margin.Text(), "");
    gateway.Answer(FunctionCode::QueryFeeRates, fees + "0|0|0.77|0.01|0|0|0|0|");
    // A sell takes the third and fourth rate: 7 lots at 68000 with 5 units a lot make 2380000,
    // 0.77 of that is 1832600, and 0.01 a lot adds 0.07.
    EXPECT_EQ(estimate(), "1832600.07");

    gateway.Refuse(FunctionCode::QueryFeeRates, "没有费率");
    // Both queries are refused by now, so the margin falls to zero rather than keeping the last
    // estimate.
    EXPECT_EQ(estimate(), "0.00");
    terminal.WaitForHint("没有费率");
    dialog.Close();
}

// A list that is closed without a choice goes back to its contract, without a word to the dialog.
TEST_F(ContractPage, TheRateDialogNeverPairsAContractWithASeatOfAnotherExchange) {
    gateway.AddPosition("rb2705", Side::Buy, 2, 0, 3500);
    const Control dialog = OpenRates("rb2705");
    const Control contract = dialog.Find(IDC_RATES_CONTRACT), seat = dialog.Find(IDC_RATES_SEAT);
    const auto shown = [&] { return contract.Text() + "|" + seat.Text(); };

    contract.Click();
    for (int step = 0; step < 6; ++step) terminal.Press(VK_DOWN);
    // The seat follows the highlighted contract while the list is still open. If the keys had not
    // moved the pair, its return below would prove nothing, hence the ASSERT.
    ASSERT_EQ(shown(), "IF2703|J001");
    contract.Click();
    ASSERT_EQ(contract.Send(CB_GETDROPPEDSTATE), 0);
    EXPECT_EQ(shown(), "rb2705|S001");
    dialog.Find(IDC_RATES_QUERY).Click();
    EXPECT_THAT(terminal.WaitForRequests(FunctionCode::QueryFeeRatesEx), ElementsAre(HasSubstr("|S|S001|rb2705|")));
    EXPECT_NE(dialog.Find(IDC_RATES_MARGIN).Text(), "0.00");

    // Esc closes an open list, and only the list; the next one closes the dialog.
    contract.Click();
    ASSERT_NE(contract.Send(CB_GETDROPPEDSTATE), 0);
    terminal.Press(VK_ESCAPE);
    // Lets the key take full effect: a dialog that was about to close could still be visible if it
    // were looked at too early.
    terminal.Settle();
    EXPECT_EQ(contract.Send(CB_GETDROPPEDSTATE), 0);
    EXPECT_TRUE(dialog.IsVisible());
    terminal.Press(VK_ESCAPE);
    dialog.WaitUntilGone();
}
