#pragma once

#include <functional>

#include "bus/tables/table_records.h"
#include "controls/combo_box.h"

// A drop-down list that narrows a page to one exchange. It starts on "全部".
class ExchangeFilter : public CxComboBox {
public:
    void Fill(const std::function<bool(const ExchangeRecord&)>& isOffered);
    bool Admits(std::string_view exchangeName) const { return m_chosen.empty() || m_chosen == exchangeName; }
    // Reads the trader's choice, once before a walk through many contracts.
    void ReadChoice();

private:
    std::string m_chosen;  // empty for all
};
