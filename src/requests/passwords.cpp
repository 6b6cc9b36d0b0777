#include "requests/passwords.h"

#include "bus/wire_line.h"
#include "requests/request.h"

namespace {

std::string_view ChangeName(PasswordKind kind) {
    switch (kind) {
        case PasswordKind::Trading: return "修改交易密码";
        case PasswordKind::Fund: return "修改资金密码";
        case PasswordKind::Order: return "修改委托密码";
    }
    return "";
}

}  // namespace

int ModifyPassword(const ReplyTarget& target, PasswordKind kind, std::string_view oldPassword,
                   std::string_view newPassword, std::string& error, RequestRoute route) {
    const auto function = kind == PasswordKind::Fund ? FunctionCode::ModifyFundPassword : FunctionCode::ModifyPassword;
    return Request(ChangeName(kind), route, target)
        .Add(function, kOneRecord, {oldPassword, newPassword, Format("%d", kind)}, Identity::WithoutPassword)
        .Post(error);
}

std::optional<std::string> ReceiveModifyPassword(RequestRecord& record, std::string& error) {
    if (!CheckReply(record, error)) return std::nullopt;
    return ReplyField(record, kFirstRecordField);
}

std::string SentNewPassword(const RequestRecord& record) {
    // The old password stands in the place of the login's.
    return SentField(record, kFirstItemField);
}

std::optional<std::string> QueryPasswordRules(PasswordKind kind, std::string& error, RequestRoute route) {
    const OwnedRequest record = Request("查询密码规则[同步]", route)
                                    .Add(FunctionCode::QueryPasswordRules, kRecordList, {Format("%d", kind)})
                                    .CallChecked(error);
    if (!record) return std::nullopt;
    // Not read as rows, which would trim the rules' indentation.
    std::string rules;
    for (const std::string_view line : ReplyDataLines(*record)) rules += GetLineField(line, kFirstListField) + '\n';
    return rules;
}
