#pragma once

#include <string_view>

#include "controls/combo_box.h"

// The buy/sell box.
class CColorComboBS : public CxComboBox {
public:
    enum Entry { kBuyEntry, kSellEntry };

    // Selects buy.
    void Fill(bool withColors = true);
};

// The open/close box. It holds open and close, or open, close-today and close.
class COpenCloseComboBox : public CxComboBox {
public:
    void Fill(bool withCloseToday);
    bool HasCloseToday() const { return GetCount() == 3; }
    std::string_view GetCode() const;
    // Without an entry for close-today, that code gives close.
    int EntryOf(std::string_view code) const;
    void SelectCode(std::string_view code) { SetCurSel(EntryOf(code)); }
};
