// Changing a password. See request_types.h for what all builders and readers have in common.
#pragma once

#include "requests/request_types.h"

enum class PasswordKind { Trading = 1, Fund = 2, Order = 3 };

// Once the trading password has changed, the caller stores the new one with SetLoginInfo: every request carries it.
int ModifyPassword(const ReplyTarget& target, PasswordKind kind, std::string_view oldPassword,
                   std::string_view newPassword, std::string& error, RequestRoute route = kUrgentRequest);
// The server's message about the change.
std::optional<std::string> ReceiveModifyPassword(RequestRecord& record, std::string& error);
// The new password that this very request carried, however many changes are under way.
std::string SentNewPassword(const RequestRecord& record);

// The broker's rules for that password, each followed by a line feed.
std::optional<std::string> QueryPasswordRules(PasswordKind kind, std::string& error,
                                              RequestRoute route = kUrgentRequest);
