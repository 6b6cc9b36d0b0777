#include "standins/gateway/line.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "bus/text.h"

namespace gateway {
namespace {

constexpr char kEscapedBar = '\x01';

template <class Number>
Number Parse(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (!text.empty() && (error != std::errc{} || stop != end || !std::isfinite(value))) {
        throw Refusal{"数字格式不正确：" + text};
    }
    return value;
}

}  // namespace

Fields Split(std::string_view line, char separator) {
    Fields fields;
    for (std::size_t end; (end = line.find(separator)) != line.npos; line.remove_prefix(end + 1)) {
        std::ranges::replace(fields.emplace_back(line.substr(0, end)), kEscapedBar, '|');
    }
    return fields;
}

std::string Join(const Fields& fields) {
    std::string line;
    for (std::string field : fields) {
        std::ranges::replace(field, '|', kEscapedBar);
        line += field + '|';
    }
    return line;
}

Fields operator+(Fields left, const Fields& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

Fields DropFirst(const Fields& fields, std::size_t count) {
    return Fields(fields.begin() + std::min(count, fields.size()), fields.end());
}

int ToInt(const std::string& text) {
    return Parse<int>(text);
}

double ToNumber(const std::string& text) {
    return Parse<double>(text);
}

std::string Decimal(double value, int decimals) {
    return FormatFixed(value, decimals);
}

}  // namespace gateway
