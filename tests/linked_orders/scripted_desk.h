#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "frame/linked_orders/task_list.h"
#include "requests/reply.h"

using Lines = std::vector<std::string>;

// A desk whose clock, server and trader are the test's, with a task list on it.
class ScriptedDesk : public OrderDesk {
public:
    static LinkedOrder Buy(std::string_view openClose, int lots, const char* price = "3500") {
        return {
            {"S", "rb2705", BuySell::kBuy, openClose, Hedge::kSpeculation, std::to_string(lots), price, "81", "S001"}};
    }
    static OrderRef Ref(int number) { return {std::to_string(number), "S001", "S901"}; }
    static PendingCancel Resting(int number) { return {"S", Ref(number), "a"}; }

    template <class Task>
    void Submit(Task task) {
        tasks.Add({{}, std::make_unique<Task>(std::move(task))});
    }
    void Push(int number, const char* status, std::optional<int> remaining = std::nullopt) {
        const OrderPushRecord push{Ref(number), status, remaining};
        tasks.ProcessPushData({&push, 1});
    }
    void Wait(std::uint32_t ms) {
        now += ms;
        tasks.CheckTimeouts();
    }

    // "running", or each result so far as "+" or "-" and its last line.
    std::string Summary() const {
        std::string text;
        for (const LinkedOrderResult& result : results) text += (result.Succeeded() ? "+" : "-") + result.lines.back();
        return results.empty() ? "running" : text;
    }

    std::uint32_t now = 0xFFFFFC00;  // about to wrap
    CloseLots held{.closable = 8, .closableToday = 3};
    std::string queriedStatus = "a";
    bool adjusts = false;
    bool saysYes = true;
    // The link is cut while that request is under way, which then has no answer, and later ones find it down.
    int requestsUntilCut = -1;
    int refusedRequest = -1;  // the gateway says no to that one

    Lines requests;  // all of them, answered or not
    Lines orders;    // "<open/close>x<lots>"
    Lines questions;
    Lines log;
    int listQueries = 0;  // after an outcome that the desk itself did not see
    std::vector<LinkedOrderResult> results;
    TaskList tasks{*this};

private:
    std::uint32_t Now() override { return now; }
    SendResult<OrderRef> SendOrder(const LinkedOrder& order, std::string& error) override {
        if (order.terms.price == "throw") throw std::runtime_error("thrown");
        orders.push_back(Format("%sx%s", order.terms.openClose, order.terms.quantity));
        return Ask("order " + orders.back(), Ref(1000 + static_cast<int>(orders.size())), kCheckSent, error);
    }
    Outcome CancelOrder(const OrderRef& order, std::string& error) override {
        return Ask("cancel " + order.number, true, kCheckCancelled, error).outcome;
    }
    SendResult<std::string> PlaceProfitLossOrder(const GuardedOrder& order, const ProfitLossLevels&,
                                                 std::string& error) override {
        return Ask("guard " + order.number, std::string("7"), kCheckSent, error);
    }
    std::optional<CloseLots> QueryCloseLots(const OrderTerms&, std::string& error) override {
        return Answered(Ask("lots", held, "", error));
    }
    std::optional<std::string> QueryOrderStatus(std::string_view, const OrderRef& order, std::string& error) override {
        return Answered(Ask("status " + order.number, queriedStatus, "", error));
    }
    bool AdjustsCloseQuantity() override { return adjusts; }
    std::string CurrencyName(std::string_view) override { return "人民币"; }
    bool Confirm(const std::string& question) override {
        questions.push_back(question);
        return saysYes;
    }
    void WriteLog(std::string_view text) override { log.emplace_back(text); }
    void QueryListsToCheck() override { ++listQueries; }
    void PostTaskResult(const LinkedOrderSender&, LinkedOrderResult result) override { results.push_back(result); }

    // As the request layer answers: a request that may have left and got no answer adds the words to check.
    template <class Answer>
    SendResult<Answer> Ask(const std::string& request, Answer answer, std::string_view check, std::string& error) {
        requests.push_back(request);
        const int index = static_cast<int>(requests.size()) - 1;
        if (index == refusedRequest) {
            error = "资金不足";
            return {Outcome::Refused};
        }
        if (requestsUntilCut < 0 || index < requestsUntilCut) return SentWith(std::move(answer));
        error = index == requestsUntilCut ? Format("断线，%s", check) : "网络连接中断！";
        return {index == requestsUntilCut ? Outcome::Unknown : Outcome::Refused};
    }
    template <class Answer>
    static std::optional<Answer> Answered(SendResult<Answer> result) {
        return result.IsSent() ? std::optional(std::move(result.value)) : std::nullopt;
    }
};
