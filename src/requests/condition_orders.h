// Condition orders: orders that the server sends once a price is reached. See request_types.h for what all builders
// and readers have in common. Except for the query's, every reader here puts its outcome, a failure too, in the hint
// bar.
#pragma once

#include <cstdint>

#include "bus/records/special_order_records.h"
#include "requests/order_terms.h"

// Set one of the two prices; the other keeps the value that stands for "none".
struct ConditionTrigger {
    ItemText watchedPrice;  // a WatchedPrice
    ItemText lessOrEqualPrice = kNoLessOrEqualPrice;
    ItemText greaterOrEqualPrice = kNoGreaterOrEqualPrice;
    ItemText count;  // how many times in a row the condition must hold
};

// The order that a row of the condition order table is to send.
OrderTerms TermsOfConditionRow(const RowBlock& row);

int QueryConditionOrders(const ReplyTarget& target, std::string& error, RequestRoute route = kRoutineRequest);
// Refills the condition order table, also from an empty list.
bool ReceiveQueryConditionOrders(RequestRecord& record, std::string& error);

// The reply kind with which ReceiveSendConditionOrder sends an order a second time.
inline constexpr std::uint16_t kSendConditionOrderReply = 0xA006;

// A price that is zero at four decimals means "at market", which may ask the trader: see PriceForMarketOrder.
int SendConditionOrder(const ReplyTarget& target, const OrderTerms& order, const ConditionTrigger& trigger,
                       std::string& error, RequestRoute route = kUrgentRequest);
// Stores the new condition order, shows its number in a box and returns its row (ConditionCell) with Sent. A reply
// without a readable number is unknown, and the hint bar says to check it.
//
// When the condition already holds, the server has stored nothing. The trader is then asked, and on Yes the order goes
// out again, confirmed, with the reply to the same module. Either way this is Refused without a row, and `error` is
// empty.
SendResult<RowChain> ReceiveSendConditionOrder(RequestRecord& record, std::string& error);

// The price is sent as given.
int ModifyConditionOrder(const ReplyTarget& target, std::string_view number, const OrderTerms& order,
                         const ConditionTrigger& trigger, std::string& error, RequestRoute route = kUrgentRequest);
// Stores the changed condition order and returns its row with Sent; so does ReceiveSetConditionOrderState.
SendResult<RowChain> ReceiveModifyConditionOrder(RequestRecord& record, std::string& error);

enum class ConditionSwitch { Pause, Activate };
int SetConditionOrderState(const ReplyTarget& target, std::string_view number, ConditionSwitch change,
                           std::string& error, RequestRoute route = kUrgentRequest);
SendResult<RowChain> ReceiveSetConditionOrderState(RequestRecord& record, std::string& error);

int DropConditionOrder(const ReplyTarget& target, std::string_view number, std::string& error,
                       RequestRoute route = kUrgentRequest);
// Marks the order as deleted in the table, if it is there, and returns its number with Sent. A reply that is lost or
// names no readable number is unknown, and changes no row: the order may be deleted all the same.
SendResult<std::string> ReceiveDropConditionOrder(RequestRecord& record, std::string& error);

// The trader's answer to a question of the server about a condition order; the terminal passes it on unread.
struct ConditionAnswer {
    ItemText number;
    ItemText answer;
    ItemText detail;
};
bool AnswerConditionConfirm(const ConditionAnswer& answer, std::string& error, RequestRoute route = kUrgentRequest);
bool AnswerConditionChoice(const ConditionAnswer& answer, std::string& error, RequestRoute route = kUrgentRequest);
