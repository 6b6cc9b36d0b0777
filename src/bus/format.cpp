// Format and FormatFixed of bus/text.h.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "bus/text.h"

namespace {

// The Windows runtime takes this many digits of a double and rounds those as decimal text.
constexpr int kSignificantDigits = 17;
constexpr int kDefaultDecimals = 6;

// Carries leftwards through nines: "129" becomes "130". With no digit left to raise, a 1 goes in
// front: "99" becomes "100" and an empty text becomes "1".
void AddOneToLastDigit(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, 1, '1');
}

// The digits of magnitude x 10^decimals, rounded half up; none when that is zero.
std::string ScaledDigits(double magnitude, int decimals) {
    char buffer[32];
    // Seventeen digits, a point and an exponent such as e+308 take 23 characters, so the buffer is
    // large enough.
    const char* end =
        std::to_chars(buffer, std::end(buffer), magnitude, std::chars_format::scientific, kSignificantDigits - 1).ptr;
    const std::string_view scientific(buffer, end);
    const std::size_t exponentMark = scientific.find('e');
    // The exponent plus one counts the digits before the point. 12.345 with 2 decimals is
    // 1.2345000000000001e+01, so 1 + 1 + 2 = 4 digits stay; the next is 5, and "1234" rounds up to
    // "1235".
    const int kept = ToInt(scientific.substr(exponentMark + 1)) + 1 + decimals;
    // A negative count means less than a tenth of the last place, which rounds to zero. A count of
    // 0 goes on, since the first digit may still round up: 0.5 without decimals gives "1".
    if (magnitude == 0 || kept < 0) return {};

    std::string digits(scientific.substr(0, exponentMark));
    std::erase(digits, '.');
    // Read before the resize cuts this digit off. Where 17 digits or more are kept there is none
    // to read, and the resize adds zeros instead.
    const bool roundUp = kept < kSignificantDigits && digits[kept] >= '5';
    digits.resize(kept, '0');
    if (roundUp) AddOneToLastDigit(digits);
    return digits;
}

// One directive of the format. A precision of -1 means that none was given.
struct Conversion {
    bool alignLeft = false;
    bool plusSign = false;
    bool zeroFill = false;
    int width = 0;
    int precision = -1;
    char type = '%';
};

// Walks the format once and uses up both views as it goes, so an object serves one Run. It copies
// neither the format nor the arguments, which must outlive it.
class Formatter {
public:
    Formatter(std::string_view format, std::initializer_list<FormatArgument> arguments)
        : m_rest(format), m_arguments(arguments) {}

    std::string Run() {
        std::string text;
        for (std::size_t mark; (mark = m_rest.find('%')) != std::string_view::npos;) {
            text += m_rest.substr(0, mark);
            m_rest.remove_prefix(mark + 1);
            // Must come before Convert: a star takes its width or precision from the arguments
            // ahead of the value.
            const Conversion conversion = ReadConversion();
            text += Pad(Convert(conversion), conversion);
        }
        return text += m_rest;
    }

private:
    // The end reads as a zero character, which matches no flag or digit, so the parsing steps need
    // no end test of their own.
    char Peek() const { return m_rest.empty() ? '\0' : m_rest.front(); }

    bool Take(char wanted) {
        if (Peek() != wanted) return false;
        m_rest.remove_prefix(1);
        return true;
    }

    FormatArgument NextArgument() {
        // A directive beyond the last argument reads an empty text.
        if (m_arguments.empty()) return "";
        const FormatArgument argument = m_arguments.front();
        m_arguments = m_arguments.subspan(1);
        return argument;
    }

    // No digits give 0, so "%.f" has precision 0. A negative precision from a star counts as none
    // given.
    int ReadNumber() {
        if (Take('*')) return static_cast<int>(NextArgument().Whole());
        int number = 0;
        for (; Peek() >= '0' && Peek() <= '9'; m_rest.remove_prefix(1)) number = number * 10 + (Peek() - '0');
        return number;
    }

    Conversion ReadConversion() {
        Conversion conversion;
        conversion.alignLeft = Take('-');
        conversion.plusSign = Take('+');
        // Taken before the width, which would otherwise swallow the zero as a leading digit.
        conversion.zeroFill = Take('0');
        conversion.width = ReadNumber();
        if (Take('.')) conversion.precision = ReadNumber();
        // Length letters are skipped because each argument carries its own kind.
        while (Take('l')) {
        }
        // At the end of the format the type stays '%', so a lone trailing percent sign prints as
        // itself.
        if (!m_rest.empty()) Take(conversion.type = Peek());
        return conversion;
    }

    static std::string Hexadecimal(std::uint32_t number, bool upperCase) {
        // A 32-bit number has at most eight hexadecimal digits; the end pointer marks the text's
        // end, without a terminating zero.
        char buffer[8];
        std::string text(buffer, std::to_chars(buffer, std::end(buffer), number, 16).ptr);
        if (upperCase) std::ranges::transform(text, text.begin(), [](char digit) { return std::toupper(digit); });
        return text;
    }

    std::string Convert(const Conversion& conversion) {
        const int precision = conversion.precision;
        switch (conversion.type) {
            case 's': {
                const std::string text = NextArgument().Text();
                return precision < 0 ? text : std::string(CutText(text, precision));
            }
            case 'c': return std::string(1, static_cast<char>(NextArgument().Whole()));
            case 'd':
            case 'u': return std::to_string(NextArgument().Whole());
            case 'x':
            // Cut to 32 bits first, so -1 prints as ffffffff.
            case 'X': return Hexadecimal(static_cast<std::uint32_t>(NextArgument().Whole()), conversion.type == 'X');
            case 'f': return FormatFixed(NextArgument().Real(), precision < 0 ? kDefaultDecimals : precision);
            // An unknown letter prints as itself and uses no argument, which also makes "%%" one
            // percent sign.
            default: return std::string(1, conversion.type);
        }
    }

    static std::string Pad(std::string text, const Conversion& conversion) {
        if (conversion.plusSign && !text.starts_with('-')) text.insert(0, 1, '+');
        const int missing = conversion.width - static_cast<int>(text.size());
        if (missing <= 0) return text;
        if (conversion.alignLeft) return text.append(missing, ' ');
        if (!conversion.zeroFill) return text.insert(0, missing, ' ');
        // Zeros go behind the sign: -5 at width 5 becomes "-0005".
        return text.insert(text.starts_with('-') || text.starts_with('+') ? 1 : 0, missing, '0');
    }

    std::string_view m_rest;
    std::span<const FormatArgument> m_arguments;
};

}  // namespace

std::string FormatFixed(double value, int decimals) {
    // Infinity and NaN have no exponent for ScaledDigits to find.
    if (!std::isfinite(value)) return std::to_string(value);
    decimals = std::max(decimals, 0);
    const std::string digits = ScaledDigits(std::fabs(value), decimals);
    // Leaves at least one digit before the point: 0.05 with 2 decimals has the digits "5", which
    // become "005" and then "0.05".
    std::string text = PadLeft(digits, std::max<std::size_t>(digits.size(), decimals + 1), '0');
    if (decimals > 0) text.insert(text.size() - decimals, 1, '.');
    // No minus when everything rounds away: -0.001 with 2 decimals is "0.00".
    if (value < 0 && !digits.empty()) text.insert(0, 1, '-');
    return text;
}

std::string FormatArgument::Text() const {
    if (m_kind == Kind::Text) return std::string(m_text);
    return m_kind == Kind::Whole ? std::to_string(m_whole) : FormatFixed(m_real, kDefaultDecimals);
}

// Lets an argument of another kind serve a whole-number directive: text is parsed, and a real is
// cut towards zero, so 2.9 gives 2.
long long FormatArgument::Whole() const {
    if (m_kind == Kind::Text) return ToInt64(m_text);
    return m_kind == Kind::Whole ? m_whole : static_cast<long long>(m_real);
}

double FormatArgument::Real() const {
    if (m_kind == Kind::Text) return ToDouble(m_text);
    return m_kind == Kind::Whole ? static_cast<double>(m_whole) : m_real;
}

std::string FormatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    return Formatter(format, arguments).Run();
}
