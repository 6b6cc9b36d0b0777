/*
 * Gives the tests of the ledger pages a common fixture, which starts the terminal with order
 * confirmation off, selects pages over the bus and places orders straight at the gateway.
 */
#pragma once

#include "bus/cells/order_cells.h"
#include "ledgerpane/orders/order_grid.h"
#include "ledgerpane/page/page_kind.h"
#include "ledgerpane/positions/cancel_grid.h"
#include "ledgerpane/positions/position_grid.h"
#include "resources/ledgerpane_ids.h"
#include "tests/terminal/driver/trader_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;
using Side = PracticeGateway::Side;

class LedgerTest : public TraderTest {
protected:
    // Orders go out without a question; cancels still ask.
    void Start() {
        // Written before the terminal starts; a test that wants the question sets 1 and calls
        // terminal.Start() itself.
        terminal.Ini("OrderSettings.ini", "Sending").SetInt("ConfirmOrders", 0);
        terminal.Start();
    }

    void PressTabKey(PageKind page) { terminal.Bus(kLedgerpane, "_SelectMenuItem", {kPlainticket, page}); }

    // As from another terminal. The first order gets the number 1001.
    void PlaceOrder(std::string_view items) { gateway.Ask(FunctionCode::SendOrder, items); }
    Texts SentOrders(std::size_t count) { return terminal.WaitForRequests(FunctionCode::SendOrder, count); }
};
