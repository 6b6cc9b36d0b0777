// What the trader is asked before a linked order goes out.
#pragma once

#include <string>

#include "bus/records/order_texts.h"

std::string OrderQuestion(const OrderTerms& order);
std::string OpeningOrderQuestion(const OrderTerms& order, std::string_view currencyName);
std::string ProfitLossQuestion(const OrderTerms& order, const ProfitLossLevels& levels);
