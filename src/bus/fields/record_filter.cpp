/*
 * Turns a condition's text into a flat list of steps with a parallel list of terms, then replays
 * that list against one record at a time. During Compile, the parsing functions consume the front
 * of a shared view and report failure by result, upon which the whole condition is given up.
 * Matches evaluates the steps with a stack of bracket levels, and First and Next use it to walk
 * the table from a cursor. Field values are read from the table at each test, so later changes to
 * records are seen.
 */
#include "bus/fields/record_filter.h"

#include <algorithm>
#include <cstdint>

#include "bus/text.h"

namespace {

constexpr std::size_t kMaxTerms = 256;
constexpr std::size_t kMaxCodeLength = 1024;  // a term counts two, every other step one
constexpr std::size_t kMaxTextLength = 1023;

// Skips blanks, and the word if it follows.
bool Take(std::string_view& rest, std::string_view word) {
    // Blanks are removed even when the word does not follow. The callers count on this: a name or
    // number is read right after a failed Take, and the end of the condition is recognised by an
    // empty rest.
    rest = TrimLeft(rest);
    if (!rest.starts_with(word)) return false;
    rest.remove_prefix(word.size());
    return true;
}

std::string_view TakeWhile(std::string_view& rest, auto belongs) {
    const std::string_view taken(rest.begin(), std::ranges::find_if_not(rest, belongs));
    rest.remove_prefix(taken.size());
    return taken;
}

bool IsNameByte(unsigned char byte) {
    // A name ends at a blank, a comparison sign or a byte above 0x7F, so "Qty<>0" needs no blanks.
    // Brackets count as part of a name.
    return byte > ' ' && byte <= 0x7F && byte != '<' && byte != '=' && byte != '>';
}

bool IsWholeType(FieldType type) {
    return type == FieldType::Char || type == FieldType::Short || type == FieldType::Int;
}

bool IsRealType(FieldType type) {
    return type == FieldType::Float || type == FieldType::Double || type == FieldType::Double6;
}

// The cast to the unsigned type of the same width must come before widening: a stored char of -1
// then compares as 255 and a short of -1 as 65535.
long long UnsignedValue(const FieldTable& table, int position, const TableField& field) {
    if (field.type == FieldType::Char) return static_cast<std::uint8_t>(table.GetChar(position, field.index));
    if (field.type == FieldType::Short) return static_cast<std::uint16_t>(table.GetShort(position, field.index));
    return static_cast<std::uint32_t>(table.GetInt(position, field.index));
}

}  // namespace

std::optional<RecordFilter> RecordFilter::Compile(std::string_view condition, const FieldTable& table) {
    RecordFilter filter(table);
    // A blank condition leaves the step list empty, and Matches then returns the initial true of
    // its only level.
    if (!TrimText(condition).empty() && !filter.TakeSteps(condition)) return std::nullopt;
    // A term stands in both lists and so counts twice: "A = 1 and B = 2" has three steps and two
    // terms, which makes five.
    if (filter.m_terms.size() > kMaxTerms || filter.m_steps.size() + filter.m_terms.size() > kMaxCodeLength) {
        return std::nullopt;
    }
    return filter;
}

bool RecordFilter::TakeSteps(std::string_view rest) {
    for (;;) {
        while (Take(rest, "(")) m_steps.push_back(Step::Open);
        if (!TakeTerm(rest)) return false;
        while (Take(rest, ")")) m_steps.push_back(Step::Close);

        if (Take(rest, "and")) {
            m_steps.push_back(Step::And);
        } else if (Take(rest, "or")) {
            m_steps.push_back(Step::Or);
        } else {
            // Only the numbers of brackets are compared, not their order. "A = 1) and (B = 2"
            // compiles, and Matches throws when it reaches the first closing bracket.
            return rest.empty() && std::ranges::count(m_steps, Step::Open) == std::ranges::count(m_steps, Step::Close);
        }
    }
}

bool RecordFilter::TakeTerm(std::string_view& rest) {
    const std::string_view name = TakeWhile(rest, IsNameByte);
    const auto fields = m_table->Fields();
    const auto field = std::ranges::find(fields, name, &TableField::name);
    if (name.empty() || field == fields.end()) return false;

    const std::optional<Comparison> comparison = TakeComparison(rest);
    const std::optional<Value> value = TakeValue(rest, field->type);
    if (!comparison || !value) return false;
    // The term keeps its own copy of the field, so it does not depend on where the table stores
    // its definitions.
    m_terms.push_back({*field, *comparison, *value});
    m_steps.push_back(Step::Term);
    return true;
}

std::optional<RecordFilter::Comparison> RecordFilter::TakeComparison(std::string_view& rest) {
    using enum Comparison;
    // If "<" were tried before "<=", then "Qty <= 5" would be read as Less and the remaining "= 5"
    // would fail as a value.
    constexpr std::pair<std::string_view, Comparison> kLongestFirst[] = {
        {"<>", NotEqual}, {"<=", LessOrEqual}, {">=", GreaterOrEqual}, {"=", Equal}, {"<", Less}, {">", Greater}};
    for (const auto& [sign, comparison] : kLongestFirst) {
        if (Take(rest, sign)) return comparison;
    }
    return std::nullopt;
}

std::optional<RecordFilter::Value> RecordFilter::TakeValue(std::string_view& rest, FieldType type) {
    if (Take(rest, "\"")) {
        // The text runs to the next quotation mark and keeps its blanks; there is no way to write
        // a quotation mark inside it.
        const std::string_view text = TakeWhile(rest, [](char byte) { return byte != '"'; });
        if (!Take(rest, "\"") || text.size() > kMaxTextLength || !IsStringType(type)) return std::nullopt;
        return std::string(text);
    }
    const std::string_view number =
        TakeWhile(rest, [](char byte) { return byte == '.' || (byte >= '0' && byte <= '9'); });
    const bool hasPoint = number.find('.') != std::string_view::npos;
    // The form must suit the field: "5" is refused for a Double field and "5.0" for an Int field.
    // No sign is accepted, so a value cannot be negative.
    if (hasPoint && IsRealType(type)) return ToDouble(number);
    if (!hasPoint && !number.empty() && IsWholeType(type)) return ToInt64(number);
    return std::nullopt;
}

bool RecordFilter::Holds(const Term& term, int position) const {
    const TableField& field = term.field;
    // Each branch must store the same alternative that TakeValue produces for the field's type,
    // because a variant compares its alternative before its value, and two different alternatives
    // are never equal.
    Value stored;
    if (IsWholeType(field.type)) {
        stored = UnsignedValue(*m_table, position, field);
    } else if (field.type == FieldType::Float) {
        stored = static_cast<double>(m_table->GetFloat(position, field.index));
    } else if (IsRealType(field.type)) {
        stored = m_table->GetDouble(position, field.index);
    } else {
        stored = std::string(m_table->GetString(position, field.index));
    }

    switch (term.comparison) {
        case Comparison::Equal: return stored == term.value;
        case Comparison::NotEqual: return stored != term.value;
        case Comparison::Greater: return stored > term.value;
        case Comparison::GreaterOrEqual: return stored >= term.value;
        case Comparison::Less: return stored < term.value;
        case Comparison::LessOrEqual: return stored <= term.value;
    }
    return false;
}

// Take "Price > 10.5 and (Side = "B" or Qty <> 0)" for price 11, side "S" and quantity 3. The
// first term leaves the outer level true, and the bracket opens a new level. There the side fails,
// "or" starts a fresh alternative, and the quantity holds. Closing carries that true into the
// outer level, so the record matches.
bool RecordFilter::Matches(int position) const {
    // One for the condition and one for each open bracket: a row of alternatives, each a row of "and"s.
    struct Level {
        bool earlierHeld = false;
        bool currentHolds = true;

        bool Result() const { return earlierHeld || currentHolds; }
    };

    if (!m_table->GetRecord(position)) return false;
    std::vector<Level> levels(1);
    auto term = m_terms.begin();
    for (const Step step : m_steps) {
        // A copy, because the Or and Close steps still need the old level after it has been
        // replaced or removed.
        const Level level = levels.back();
        switch (step) {
            // The term is tested even if the level is already false: the iterator has to advance
            // at each Term step to stay in line with m_terms.
            case Step::Term: levels.back().currentHolds &= Holds(*term++, position); break;
            case Step::And: break;
            // Ends a run of "and"s: its outcome is kept in earlierHeld, and currentHolds starts
            // again as true for the next alternative.
            case Step::Or: levels.back() = {.earlierHeld = level.Result()}; break;
            case Step::Open: levels.emplace_back(); break;
            case Step::Close:
                levels.pop_back();
                if (levels.empty()) throw CxException("条件过滤出错：括号不匹配！");
                levels.back().currentHolds &= level.Result();
                break;
        }
    }
    return levels.back().Result();
}

FieldRecord* RecordFilter::First() {
    m_cursor = 0;
    return Next();
}

FieldRecord* RecordFilter::Next() {
    while (m_cursor < m_table->GetRecordCount()) {
        // The cursor moves on before the test, so the next call resumes after the match. If the
        // returned record is deleted in between, the one that takes its position is passed over.
        const int position = m_cursor++;
        if (Matches(position)) return m_table->GetRecord(position);
    }
    return nullptr;
}
