/*
 * Wraps three requests, for the monitoring centre's key, the version exchange and the logout, and
 * picks their answers out of replies by field number. Each one sends, checks for a refusal and
 * only then reads fields, because a refusal uses the same field numbers for other things. The
 * outcome is the return value; the reason for a failure goes into `error`.
 */
#include "requests/system_requests.h"

#include <climits>

#include "bus/wire_line.h"
#include "requests/request.h"

namespace {

// The password is spread over the last three.
enum class KeyField { UserId = 5, CompanyId, KeyId, PasswordStart, PasswordMiddle, PasswordEnd };

// In the order of VersionRecord::published: published[0] comes from field 7 and published[3] from
// field 14.
constexpr std::array kPublishedVersionFields{7, 8, 9, 14};
constexpr int kVersionDescriptionField = 8;  // of the first data line
constexpr int kErrorCodeField = 5;           // of a refusal
constexpr int kVersionNotRegistered = 13304;

}  // namespace

std::optional<MonitorCenterKey> QueryMonitorCenterKey(std::string& error) {
    const OwnedRequest record = Request("查询监控中心密钥", kUrgentRequest)
                                    .Add(FunctionCode::QueryMonitorCenterKey, kOneRecord, {})
                                    .Call(error);
    if (!record || !CheckReplyPlainly(*record, error)) return std::nullopt;

    using enum KeyField;
    const auto field = [&record](KeyField which) { return ReplyField(*record, static_cast<int>(which)); };
    // Read as a wider integer first, so that the cast to int below cannot change the value:
    // 2147483648 is refused here, not turned into a negative number.
    const std::optional<long long> keyId = WholeInt(field(KeyId));
    if (!keyId || *keyId < INT_MIN || *keyId > INT_MAX) {
        error =
            Format("%s时，应答无法读取（密钥编号“%s”不是数字）。", FieldText(record->name), QuotedField(field(KeyId)));
        return std::nullopt;
    }
    // The password is whole only when fields 8, 9 and 10 are joined in that order, with nothing
    // between them.
    return MonitorCenterKey{.companyId = field(CompanyId),
                            .userId = field(UserId),
                            .keyId = static_cast<int>(*keyId),
                            .password = field(PasswordStart) + field(PasswordMiddle) + field(PasswordEnd)};
}

VersionReply QueryVersionInfo(VersionRecord& version, std::string& error, RequestRoute route) {
    const OwnedRequest record =
        Request("查询版本信息", route)
            .Add(FunctionCode::QueryVersionInfo, kRecordList,
                 {version.installed, version.installed[VersionRecord::kVersion], "0", "0"}, Identity::None)
            .Call(error);
    if (!record) return VersionReply::Failed;
    if (!CheckReply(*record, error)) {
        // Field 5 holds the error code only in a refusal, so it is read on this path alone. Text
        // that is no number compares unequal to the code and counts as Failed.
        const bool notRegistered = WholeInt(ReplyField(*record, kErrorCodeField)) == kVersionNotRegistered;
        return notRegistered ? VersionReply::NotRegistered : VersionReply::Failed;
    }

    // Reached only after the check, which is what keeps the caller's record unchanged on a
    // failure.
    for (std::size_t index = 0; index < version.published.size(); ++index) {
        version.published[index] = ReplyField(*record, kPublishedVersionFields[index]);
    }
    const std::vector<std::string_view> lines = ReplyDataLines(*record);
    version.description = lines.empty() ? "" : GetLineField(lines.front(), kVersionDescriptionField);
    return VersionReply::Received;
}

std::optional<std::string> Logout(std::string_view reason, std::string& error, RequestRoute route) {
    const OwnedRequest record =
        Request("客户登出", route).Add(FunctionCode::Logout, kRecordList, {reason}).CallChecked(error);
    // Both a failed call and a refusal end here; an empty message in an accepted reply is still a
    // success.
    if (!record) return std::nullopt;
    return ReplyField(*record, kFirstRecordField);
}
