/*
 * Runs a logged-in trading setup against a practice gateway and turns its asynchronous traffic
 * into steps that a test can wait for. Order pushes are only stored as they arrive; RunUntil hands
 * them to the frame window while it pumps messages. Results of linked orders come back over the
 * bus into one list, which NextOutcome reads in order of arrival.
 */
#include "tests/linked_orders/trading_frame.h"

#include <gtest/gtest.h>

#include <utility>

#include "bus/calls/global_data_calls.h"
#include "bus/calls/table_calls.h"
#include "bus/cells/order_cells.h"
#include "bus/records/messages.h"
#include "bus/tables/exchanges.h"
#include "bus/wire_line.h"
#include "tests/support/logged_in.h"
#include "tests/support/windows.h"

namespace {

// KeepPush is a plain callback with no object to reach, so the pushes live here; the lock covers
// its append and the take in DeliverPushes.
std::mutex thePushLock;
std::vector<std::string> thePushes;

}  // namespace

TradingFrame::TradingFrame() : m_hook(SetWindowsHookExA(WH_GETMESSAGE, WatchMessages, nullptr, GetCurrentThreadId())) {
    // The list outlives a frame, so what an earlier one left is dropped.
    thePushes.clear();
    gateway.WriteServerLists();
    host.AddModule("Communication.dll");
    host.AddSpy(kLedgerpane);
    host.bus.On(kSender.module, kSender.command, [this](const BusCall& call) {
        results.push_back(ReadLinkedOrderResult(call));
        if (onResult) onResult();
        return 1;
    });

    std::string error;
    // KeepPush is registered before the login, so that pushes which follow the login are kept. The
    // chain stops at the first failure, whose error is thrown.
    const bool ready = host.Initialize(&error) &&
                       SendBus(kCommunication, "_Initialize", {"", "", 0, 0, &KeepPush}, {}, &error) &&
                       LoginToServer(LoginServer::Trade, HostedCommunication::PracticeLogin(), error);
    if (!ready) throw std::runtime_error(error);
    AddExchange({.code = "S", .name = "上期所", .seat = "S001", .hasCloseToday = 1});
    AddExchange({.code = "D", .name = "大商所", .seat = "D001", .takesMarketOrders = 1});
    SetOrderConfigParam({.reverseOpenMode = ReverseOpenMode::AllAtOnce});
    gateway.ForgetReceived();
}

LinkedOrder TradingFrame::Buy(std::string_view openClose, int lots, const char* price, std::string_view contract) {
    const bool onS = contract != "m2705";
    return {{onS ? "S" : "D", contract, BuySell::kBuy, openClose, Hedge::kSpeculation, std::to_string(lots), price,
             onS ? "81000001" : "82000001", onS ? "S001" : "D001"}};
}

bool TradingFrame::RunUntil(const std::function<bool()>& condition) {
    return PumpUntil([&] {
        DeliverPushes();
        return condition();
    });
}

std::string TradingFrame::NextOutcome() {
    if (!RunUntil([this] { return results.size() > m_outcomesRead; })) return "no result";
    const LinkedOrderResult& result = results[m_outcomesRead++];
    return (result.Succeeded() ? "+" : "-") + result.lines.back();
}

void TradingFrame::DeliverPushes() {
    constexpr int kFirstCellField = 3;
    std::unique_lock lock(thePushLock);
    // Taken whole, and unlocked before the sending, so that KeepPush can add lines meanwhile;
    // those wait for the next call.
    const std::vector<std::string> lines = std::exchange(thePushes, {});
    lock.unlock();

    for (const std::string& line : lines) {
        using enum OrderCell;
        const RowChain row = RowChain::NewRow(kOrderCellCount);
        RowBlock& order = *row;
        SplitReplyLine(kFirstCellField, kOrderCellCount, line, order);
        ModifyOrderRecord(order);
        SendBus(kFrameWindow, "_glOrderOnRecvPushData",
                {order[Number], order[Seat], order[OrderingSeat], order[Status], order[StatusText],
                 order[RemainingQuantity]});
    }
}

int WINAPI TradingFrame::KeepPush(int, const char* line) {
    const std::lock_guard lock(thePushLock);
    if (std::string_view(line).starts_with("P|ORDER|")) thePushes.emplace_back(line);
    return 1;
}

LRESULT CALLBACK TradingFrame::WatchMessages(int code, WPARAM removal, LPARAM message) {
    // A peek that leaves the message queued would show it here again, and the orders would be
    // committed twice.
    if (code == HC_ACTION && removal == PM_REMOVE &&
        reinterpret_cast<MSG*>(message)->message == kLinkedOrderActionsMessage) {
        SendBus(kFrameWindow, "_glOrderDoCommit");
    }
    return CallNextHookEx(nullptr, code, removal, message);
}
