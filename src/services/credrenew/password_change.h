// Checking, sending and finishing a change of password.
#pragma once

#include "requests/passwords.h"

struct PasswordChange {
    PasswordKind kind;
    std::string oldPassword;
    std::string newPassword;
    std::string confirmation;
};

struct PasswordObjection {
    enum Field { Old, New, Confirmation } field;
    std::string_view text;
};

// Nothing when the change may be sent. Only the order password may be empty.
std::optional<PasswordObjection> CheckPasswordChange(const PasswordChange& change);

bool SendPasswordChange(const PasswordChange& change, std::string& error);

// Tells the trader the outcome. An accepted trading password becomes the login's; it is taken from the request that
// was answered, so no copy of it is kept meanwhile.
void OnPasswordChangeReply(RequestRecord& record);
