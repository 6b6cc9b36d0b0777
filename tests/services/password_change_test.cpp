#include "services/credrenew/password_change.h"

#include <gtest/gtest.h>

TEST(PasswordChange, OnlyTheOrderPasswordMayBeEmptyAndEveryOneMustBeConfirmed) {
    using enum PasswordKind;
    const std::pair<PasswordChange, std::string_view> cases[] = {
        {{Trading, "", "", ""}, "原密码不允许为空！"},
        {{Fund, "old", "", "new"}, "新密码不允许为空！"},
        {{Trading, "old", "new", ""}, "确认密码不允许为空！"},
        {{Fund, "old", "new", "New"}, "新密码与确认密码不一致！"},
        {{Order, "", "new", ""}, "新密码与确认密码不一致！"},
        {{Order, "", "", ""}, ""},
    };
    for (const auto& [change, text] : cases) {
        const std::optional<PasswordObjection> objection = CheckPasswordChange(change);
        EXPECT_EQ(objection ? objection->text : "", text);
    }
}
