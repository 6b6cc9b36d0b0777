#pragma once

#include "bus/cell_block.h"
#include "services/tally/tally_rules.h"

// An order, or several merged into one. Except for the quantity, a merged one is the first of them.
struct DayOrderRecord : TallyItem {
    std::string number;
    std::string status;
    std::string statusText;
    int quantity = 0;
    double price = 0;
    std::string dealtQuantity;
    double dealPrice = 0;
    std::string tradingCode;
    std::string exchangeName;
    std::string seat;
    std::string orderTime;
    std::string exchangeNumber;
    std::string reportTime;
    std::string cancelTime;
    std::string hedge;
};

// From a row of OrderCell.
DayOrderRecord ReadDayOrder(const RowBlock& row, const ContractFacts& facts);

// One for each contract, status, direction and offset.
std::vector<DayOrderRecord> SummarizeOrders(const std::vector<DayOrderRecord>& orders);

// In the order of the list from which the trader chooses.
enum class Cancellability { Any, Cancellable, NotCancellable };

bool HasCancellability(const DayOrderRecord& order, Cancellability wanted);
