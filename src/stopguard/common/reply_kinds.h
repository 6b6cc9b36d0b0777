#pragma once

#include <cstdint>

// The kinds of the module's own replies. Those that it shares with others are declared with their requests.
inline constexpr std::uint16_t kCancelOrderReply = 0x9004;
inline constexpr std::uint16_t kCombinationOrderReply = 0x9007;
inline constexpr std::uint16_t kPlaceProfitLossReply = 0xA001;
inline constexpr std::uint16_t kModifyProfitLossReply = 0xA002;
inline constexpr std::uint16_t kModifyConditionReply = 0xA00A;
inline constexpr std::uint16_t kConditionQuantityReply = 0xFFF1;
inline constexpr std::uint16_t kProfitLossQuantityReply = 0xFFF2;
inline constexpr std::uint16_t kBatchQuantityReply = 0xFFF3;
inline constexpr std::uint16_t kSingleLegQuantityReply = 0xFFF4;
inline constexpr std::uint16_t kCombinationQuantityReply = 0xFFF5;
