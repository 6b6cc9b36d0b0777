#include "bus/password_mask.h"

#include <algorithm>

#include "bus/function_code.h"
#include "bus/separated_text.h"
#include "bus/wire_line.h"

namespace {

constexpr std::string_view kMask = "********";

// Every request has a password here: the login's, or the fund or old password that takes its place.
constexpr int kPasswordField = 8;

// The new password of a password change, and the bank password of a transfer.
constexpr int kSecondPasswordField = 9;

bool HasSecondPassword(FunctionCode function) {
    return function == FunctionCode::ModifyPassword || function == FunctionCode::ModifyFundPassword ||
           function == FunctionCode::BankTransfer;
}

// A line that was cut inside the field has no separator behind it, and is masked to its end.
void MaskField(std::string& line, int field) {
    const std::size_t start = FindNthChar(line, kFieldSeparator, field - 1) + 1;
    if (start == 0 || start == line.size()) return;
    const std::size_t end = std::min(line.find(kFieldSeparator, start), line.size());
    line.replace(start, end - start, kMask);
}

// The "R|" that ends a word among the fields of a push or a reply, such as "ORDER|" or "SR|", starts no request.
std::size_t FindRequestLine(std::string_view text) {
    const std::size_t firstSeparator = text.find(kFieldSeparator);
    std::size_t start = text.find("R|");
    while (start != std::string_view::npos && start > firstSeparator && text[start - 1] >= 'A' &&
           text[start - 1] <= 'Z') {
        start = text.find("R|", start + 1);
    }
    return std::min(start, text.size());
}

}  // namespace

std::string MaskPasswords(std::string_view text) {
    const std::size_t start = FindRequestLine(text);
    std::string line(text.substr(start));
    const int functionCode = GetLineFunctionCode(line);
    if (functionCode != 0) MaskField(line, kPasswordField);
    if (HasSecondPassword(static_cast<FunctionCode>(functionCode))) MaskField(line, kSecondPasswordField);
    return std::string(text.substr(0, start)) + line;
}
