#include "services/credrenew/password_change.h"

#include "bus/bus_names.h"
#include "bus/calls/global_data_calls.h"
#include "bus/calls/host_calls.h"

namespace {

// Empty for a number that is no kind.
std::string_view KindName(PasswordKind kind) {
    switch (kind) {
        case PasswordKind::Trading: return "交易";
        case PasswordKind::Fund: return "资金";
        case PasswordKind::Order: return "委托";
    }
    return "";
}

}  // namespace

std::optional<PasswordObjection> CheckPasswordChange(const PasswordChange& change) {
    using enum PasswordObjection::Field;
    if (change.kind != PasswordKind::Order) {
        if (change.oldPassword.empty()) return PasswordObjection{Old, "原密码不允许为空！"};
        if (change.newPassword.empty()) return PasswordObjection{New, "新密码不允许为空！"};
        if (change.confirmation.empty()) return PasswordObjection{Confirmation, "确认密码不允许为空！"};
    }
    if (change.newPassword != change.confirmation) return PasswordObjection{New, "新密码与确认密码不一致！"};
    return std::nullopt;
}

bool SendPasswordChange(const PasswordChange& change, std::string& error) {
    const ReplyTarget target{kCredrenew, kReceiveComData, static_cast<std::uint16_t>(change.kind)};
    return ModifyPassword(target, change.kind, change.oldPassword, change.newPassword, error) != 0;
}

void OnPasswordChangeReply(RequestRecord& record) {
    const auto kind = static_cast<PasswordKind>(record.replyKind);
    if (KindName(kind).empty()) return;

    std::string error;
    if (!ReceiveModifyPassword(record, error)) {
        ShowVXMessageBox("错误", error);
        return;
    }
    if (kind == PasswordKind::Trading) SetLoginInfo({.password = SentNewPassword(record)});
    ShowVXMessageBox("提示信息", Format("修改%s密码成功！", KindName(kind)));
}
