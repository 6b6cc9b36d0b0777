#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "controls/combo_box.h"

struct CodeChoice {
    std::string_view code;
    std::string_view text;
};

// A drop-down list whose entries stand for codes. The choices must outlive it.
class CodeBox : public CxComboBox {
public:
    // Both keep the chosen code if it is still offered, and else select the first.
    void Fill(std::span<const CodeChoice> choices);
    // Only the choices of these one-character codes, in their order.
    void FillWith(std::span<const CodeChoice> choices, std::string_view codes);

    // Empty when the list is.
    std::string_view Code() const;
    bool Offers(std::string_view code) const;
    // A code that is not offered selects the first entry.
    void SelectCode(std::string_view code);

private:
    std::vector<CodeChoice> m_choices;
};
