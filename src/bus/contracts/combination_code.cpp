/*
 * Builds and takes apart the codes of exchange combinations, where an ampersand tells a
 * combination from a single contract.
 */
#include "bus/contracts/combination_code.h"

#include "bus/tables/table_records.h"
#include "bus/text.h"

namespace {

constexpr char kLegSeparator = '&';

}  // namespace

bool IsCombinationCode(std::string_view contract) {
    return contract.find(kLegSeparator) != std::string_view::npos;
}

std::string JoinCombinationCode(std::initializer_list<std::string_view> legs) {
    if (legs.size() == 0 || legs.size() > kMaxCombinationLegs) return {};
    std::string code(*legs.begin());
    // {"a1005", "a1009", "", ""} gives "a1005&a1009". A leg after a blank one is dropped, so
    // callers fill the legs from the front.
    for (const std::string_view leg : std::span(legs).subspan(1)) {
        if (TrimText(leg).empty()) break;
        code.append(1, kLegSeparator).append(leg);
    }
    return code;
}

CombineCodeParts ParseCombineCode(std::string_view code) {
    const std::size_t blank = code.find(' ');
    // Without a blank all three parts stay empty, even if the code has an ampersand.
    if (blank == std::string_view::npos) return {};
    CombineCodeParts parts{.kind = std::string(code.substr(0, blank))};

    const std::string_view legs = code.substr(blank + 1);
    const std::size_t separator = legs.find(kLegSeparator);
    if (separator == std::string_view::npos) return parts;
    parts.leg1 = legs.substr(0, separator);
    // "SP a&b&c" leaves "b&c" as the rest, so kind is "SP", leg1 is "a" and leg2 stays empty.
    if (const std::string_view rest = legs.substr(separator + 1); !IsCombinationCode(rest)) parts.leg2 = rest;
    return parts;
}
