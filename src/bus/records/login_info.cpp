#include "bus/records/login_info.h"

#include "bus/separated_text.h"
#include "bus/text.h"

namespace {

constexpr int kQuotePollField = 1;
constexpr int kQueryIntervalField = 3;

}  // namespace

bool LoginInfo::IsCertificateLogin() const {
    return FieldText(userCode) == kCertificateUser;
}

int LoginInfo::QuotePollSeconds() const {
    return ToInt(GetSeparatedField(FieldText(intervals), ',', kQuotePollField));
}

int LoginInfo::MinQueryIntervalMs() const {
    return ToInt(GetSeparatedField(FieldText(intervals), ',', kQueryIntervalField));
}
