#pragma once

#include <string>
#include <string_view>

#include "bus/codes/trade_codes.h"

// The words shown for the trading codes, and the way back. Matching is exact, and what is unknown gives an empty text
// unless a comment says otherwise.

// With `swapped` these give the opposite: the direction that closes a position, for instance.
std::string BuySellText(std::string_view code, bool swapped = false);
std::string BuySellCode(std::string_view text, bool swapped = false);
std::string OpenCloseText(std::string_view code, bool swapped = false);
std::string OpenCloseCode(std::string_view text, bool swapped = false);
std::string HedgeText(std::string_view code, bool swapped = false);
std::string HedgeCode(std::string_view text, bool swapped = false);
std::string PriceModeText(std::string_view code, bool swapped = false);
std::string PriceModeCode(std::string_view text, bool swapped = false);
std::string BasicPriceModeText(std::string_view code, bool swapped = false);
std::string BasicPriceModeCode(std::string_view text, bool swapped = false);
std::string YesNoText(std::string_view code, bool swapped = false);
std::string YesNoCode(std::string_view text, bool swapped = false);
std::string SentFlagText(std::string_view code, bool swapped = false);  // any code but "1" is unsent
std::string SentFlagCode(std::string_view text, bool swapped = false);
std::string YesNoTextOfInt(int value, bool swapped = false);

std::string ProfitLossStateText(std::string_view code);
std::string ProfitLossStateCode(std::string_view text);
std::string PriceReferenceText(std::string_view code);
std::string PriceReferenceCode(std::string_view text);
std::string OrderKindText(std::string_view code);
std::string OrderKindCode(std::string_view text);
std::string FundTypeText(std::string_view code);
std::string FundTypeCode(std::string_view text);
std::string TransferDirectionText(std::string_view code);
std::string TransferDirectionCode(std::string_view text);
std::string ConditionOrderStatusText(std::string_view code);  // "N/A" when unknown
std::string ConditionOrderStatusCode(std::string_view text);
std::string ValidityText(std::string_view code);
std::string ValidityCode(std::string_view text);
std::string CombineTypeText(std::string_view code);
std::string CombineTypeCode(std::string_view text);
std::string OperatorText(std::string_view code);
std::string OperatorCode(std::string_view text);
std::string OrderPriceTypeText(std::string_view code);
std::string OrderPriceTypeCode(std::string_view text);
std::string SpreadTypeText(std::string_view code);
std::string SpreadTypeCode(std::string_view text);
std::string CombinationFlagText(std::string_view code);
std::string CombinationFlagCode(std::string_view text);
std::string ProductText(std::string_view code);
std::string ProductCode(std::string_view text);
std::string OrderSourceText(std::string_view code);
std::string OrderSourceCode(std::string_view text);
std::string SessionStateText(std::string_view code);
std::string SessionStateCode(std::string_view text);

std::string OrderStatusText(std::string_view status);
// The picture that stands for the status in the list of status images.
int OrderStatusIndex(std::string_view status);

// For confirmations and the log, where an unknown code must show: it gives "N/A".
std::string BuySellLabel(std::string_view code);
std::string OpenCloseLabel(std::string_view code);
std::string HedgeLabel(std::string_view code);
std::string PriceReferenceLabel(std::string_view code);
std::string ComparisonLabel(std::string_view code);

// No code at all means renminbi.
std::string GetCurrencyName(std::string_view code);
