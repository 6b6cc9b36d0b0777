// Exchange combinations, whose codes read "SP a1005&a1009": a kind, a blank, and the legs.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

bool IsCombinationCode(std::string_view contract);

// The legs up to the first blank one, joined by "&". Empty for more than the four legs that a combination can have.
std::string JoinCombinationCode(std::initializer_list<std::string_view> legs);

struct CombineCodeParts {
    std::string kind;
    std::string leg1;
    std::string leg2;
};
// What the code does not have stays empty. So does leg2 when there are more legs: two of them would be another
// contract.
CombineCodeParts ParseCombineCode(std::string_view code);
