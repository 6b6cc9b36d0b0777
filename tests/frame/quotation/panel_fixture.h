#pragma once

#include <gmock/gmock.h>

#include "bus/calls/global_data_calls.h"
#include "bus/cells/contract_cells.h"
#include "bus/cells/login_cells.h"
#include "bus/cells/trading_code_cells.h"
#include "bus/quotation/contract_groups.h"
#include "bus/quotation/quotation_callbacks.h"
#include "bus/quotation/quotes.h"
#include "bus/records/global_tables.h"
#include "bus/tables/combinations.h"
#include "bus/tables/exchanges.h"
#include "frame/quotation/quotation_panel.h"
#include "tests/support/served_table_set.h"
#include "tests/support/table_rows.h"
#include "tests/support/windows.h"
#include "winkit/resources.h"

// The panel on the real quotation library and global data. The groups are "主力" (a, b and the index DCI), "长" (twenty
// contracts, the last of them b) and one of combinations.
class PanelTest : public testing::Test {
protected:
    static constexpr char kSpread[] = "SP a&b";

    PanelTest() {
        bus.Load("GlobalData.dll");
        FillTable(kContractTable, kContractCellCount,
                  {{{ContractCell::Exchange, "D"}, {ContractCell::Code, "a"}, {ContractCell::PriceTick, "5"}},
                   {{ContractCell::Exchange, "D"}, {ContractCell::Code, "b"}, {ContractCell::PriceTick, "0.2"}}});
        FillTable(kTradingCodeTable, kTradingCodeCellCount,
                  {{{TradingCodeCell::Exchange, "D"}, {TradingCodeCell::Code, "82"}, {TradingCodeCell::Seat, "D001"}}});
        AddIndexContract({"D", "DCI", "指数", 0.01});
        AddCombineContract({.exchange = "D", .kind = "SP", .code = "SP a&b", .priceTick = 0.5});

        InitializeQuotationLibrary(nullptr, nullptr);
        Items many;
        for (int number = 1; number < 20; ++number) many.push_back(Format("x%d", number));
        many.push_back("b");
        AddGroup(GroupType::Futures, "主力", {"a", "b", "DCI"});
        AddGroup(GroupType::Futures, "长", many);
        AddGroup(GroupType::Combinations, "套利", {kSpread});
        Quote("a", 3450, 3400, 3500);
        Quote("b", 3400, 3399.8, 3400.2);

        for (const char* module : {kPlainticket, kStopguard}) {
            for (const char* command :
                 {"_SetOrderInput", "_SelectOrderItem", "_HideWindow", "_SetFramePlainticketCheckState"}) {
                Record(module, command);
            }
        }
        Record(kFrameWindow, "_SetHintText");
        bus.On(kFrameWindow, "_GetInbuiltOrderState", 1);
    }

    void Open(std::string_view grantedMenuItems = "15,16,18,19,") {
        const RowChain reply = RowOf(kLoginCellCount, {{LoginCell::MenuItems, grantedMenuItems}});
        SetLoginInfo({.account = "1001", .reply = reply.First()});
        panel.Create(IDD_QUOTATION_PANEL, &window);
        panel.MoveWindow(window.GetClientRect());
        panel.ShowWindow();
        Dispatch();
    }

    static void Dispatch() {
        Tkb_DispatchQuotation();
        PumpWaitingMessages();
    }

    void AddGroup(GroupType type, std::string_view name, const Items& contracts) {
        AddContractGroup(type, name, error);
        for (const std::string& code : contracts) AddContractInGroup(type, name, MakeGroupContract("D", code), error);
    }

    // A side at price 0 has no volume.
    static void Quote(std::string_view contract, double last, double bid, double ask) {
        QuoteRecord quote{.exchange = "D",
                          .lastPrice = last,
                          .lowerLimit = 3300,
                          .upperLimit = 3520,
                          .previousSettlement = 3400,
                          .bidPrice = bid,
                          .bidVolume = bid != 0,
                          .askPrice = ask,
                          .askVolume = ask != 0};
        CopyText(quote.contract, contract);
        PutQuotation(quote);
    }

    // Null when no view has that control.
    template <class Control>
    Control* Find(int id) const {
        for (HWND view = GetWindow(panel.Handle(), GW_CHILD); view; view = GetWindow(view, GW_HWNDNEXT)) {
            if (const HWND found = GetDlgItem(view, id)) return static_cast<Control*>(CWnd::FromHandle(found));
        }
        return nullptr;
    }
    GroupGrid& Futures() const { return *Find<GroupGrid>(IDC_FUTURES_GRID); }
    GroupGrid& Combinations() const { return *Find<GroupGrid>(IDC_COMBINATION_GRID); }

    static CPoint At(const GroupGrid& grid, int row, int key) {
        return grid.GetCellManager().GetCellRect(grid.RowToLine(row), grid.GetColumnIndex(key)).CenterPoint();
    }
    static Items Column(const GroupGrid& grid, int key) {
        Items texts;
        for (int row = 0; row < grid.GetRowCount(); ++row) texts.push_back(grid.GetCellText(row, key));
        return texts;
    }
    static void ChooseFromMenu(GroupGrid& grid, std::string_view text) {
        UINT id = 0;
        while (id < 10 && !grid.GetContextMenu().GetItemText(id).starts_with(text)) ++id;
        grid.SendMessage(WM_COMMAND, MAKEWPARAM(id, grid.GetDlgCtrlID()));
    }
    void ClickGroupTab(int index) {
        const CxTabCtrl& tabs = *Find<CxTabCtrl>(IDC_FUTURES_GROUPS);
        Click(tabs, tabs.GetItemRect(index).CenterPoint());
        Dispatch();
    }
    void ClickViewTab(int id) {
        Click(panel.GetDlgItem(id));
        Dispatch();
    }

    void SetOpenWindow(OpenOrderWindow open) {
        bus.On(kStopguard, "_GetPopupWindowType", [open](const BusCall& call) {
            *call.ResultAs<OpenOrderWindow>() = open;
            return 1;
        });
    }

    // An order input reads "<module> <contract>|<buy/sell>|<price>|<mask>", another call "<command> <last item>".
    void Record(const char* module, const char* command) {
        bus.On(module, command, [this](const BusCall& call) {
            const auto* const input = call.ResultAs<OrderInputRecord>();
            m_sent.push_back(input ? Format("%s %s|%s|%s|%d", call.module, input->contract, input->buySell,
                                            input->price, input->fieldMask)
                                   : Format("%s %s", call.command, call.Text(call.Count() - 1)));
            return 1;
        });
    }
    Items Sent() { return std::exchange(m_sent, {}); }

    CWinApp app;
    ResourceLibrary resources{"Resources.dll"};
    FakeBus bus;
    ServedTableSet tables{bus};
    TestWindow window{{1020, 198}};
    CQuotationPanel panel;
    std::string error;

private:
    Items m_sent;
};
