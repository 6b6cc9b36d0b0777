/*
 * Checks that passwords in request lines are replaced by eight stars while other text stays as it
 * was.
 */
#include "bus/password_mask.h"

#include <gtest/gtest.h>

TEST(PasswordMask, HidesEveryPasswordAndNothingElse) {
    // The command number decides how much is hidden: 5011 loses its eighth item, 5013 the eighth
    // and ninth. An empty password also gets eight stars, so its length does not show. A request
    // may begin in the middle of a text, and a cut password is still masked.
    const std::pair<const char*, const char*> cases[] = {
        {"发送：R|mac|7|5011|a|b|1001|secret|SHFE|", "发送：R|mac|7|5011|a|b|1001|********|SHFE|"},
        {"R|mac|7|5001|a|b|1001||ip|", "R|mac|7|5001|a|b|1001|********|ip|"},
        {"R|mac|7|5013|a|b|1001|old|new|1|", "R|mac|7|5013|a|b|1001|********|********|1|"},
        {"R|mac|7|5014|a|b|1001|old|new|2|", "R|mac|7|5014|a|b|1001|********|********|2|"},
        {"R|mac|7|5301|a|b|1001|fund|bank|500|", "R|mac|7|5301|a|b|1001|********|********|500|"},
        {"R|mac|7|5011|a|b|1001|sec", "R|mac|7|5011|a|b|1001|********"},
        {"R|mac|7|5011|a|b|1001|", "R|mac|7|5011|a|b|1001|"},
        {"R|mac|7|0|a|b|c|d|", "R|mac|7|0|a|b|c|d|"},
        {"A|mac|7|5011|a|b|c|d|", "A|mac|7|5011|a|b|c|d|"},
        {"P|ORDER|S|x|1001|rb2705|y|a|已经报入|0|", "P|ORDER|S|x|1001|rb2705|y|a|已经报入|0|"},
        {"P|ORDER|1 R|mac|7|5011|a|b|1001|secret|", "P|ORDER|1 R|mac|7|5011|a|b|1001|********|"},
        {"SENDR|mac|7|5011|a|b|1001|secret|", "SENDR|mac|7|5011|a|b|1001|********|"},
    };
    for (const auto& [text, masked] : cases) EXPECT_EQ(MaskPasswords(text), masked);
}
