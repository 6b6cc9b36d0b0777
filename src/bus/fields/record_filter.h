#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "bus/fields/field_table.h"

// A condition on the records of a field table, which must outlive it:
//     Price > 10.5 and (Side = "B" or Qty <> 0)
// "and" binds more tightly than "or". A value is written as its field's type: whole, with a point, or in quotation
// marks. Whole numbers compare unsigned. The empty condition matches every record.
class RecordFilter {
public:
    // Nothing for a condition that cannot be read or does not fit the table's fields.
    static std::optional<RecordFilter> Compile(std::string_view condition, const FieldTable& table);

    // Throws CxException where a bracket closes before it opens.
    bool Matches(int position) const;

    // The matches in position order; null after the last.
    FieldRecord* First();
    FieldRecord* Next();

private:
    enum class Step { Open, Close, Term, And, Or };
    enum class Comparison { Equal, NotEqual, Greater, GreaterOrEqual, Less, LessOrEqual };
    using Value = std::variant<long long, double, std::string>;

    struct Term {
        TableField field;
        Comparison comparison;
        Value value;
    };

    explicit RecordFilter(const FieldTable& table) : m_table(&table) {}

    static std::optional<Comparison> TakeComparison(std::string_view& rest);
    static std::optional<Value> TakeValue(std::string_view& rest, FieldType type);
    bool TakeTerm(std::string_view& rest);
    bool TakeSteps(std::string_view rest);
    bool Holds(const Term& term, int position) const;

    const FieldTable* m_table;
    std::vector<Step> m_steps;
    std::vector<Term> m_terms;  // one for each Step::Term, in order
    int m_cursor = 0;
};
