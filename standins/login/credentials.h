// What the login window puts into the LoginBlock for the host, which does the logging in.
#pragma once

#include "bus/records/login_info.h"

struct Credentials {
    char account[sizeof(LoginInfo::account)]{};
    char password[sizeof(LoginInfo::password)]{};
};
static_assert(sizeof(Credentials) <= sizeof(LoginBlock));

// The login window's failure text when the trader closed it.
inline constexpr char kLoginCancelled[] = "用户取消了登录。";
