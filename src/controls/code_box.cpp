#include "controls/code_box.h"

#include <algorithm>

void CodeBox::Fill(std::span<const CodeChoice> choices) {
    const std::string_view chosen = Code();
    m_choices.assign(choices.begin(), choices.end());
    ResetContent();
    for (const CodeChoice& choice : m_choices) AddString(choice.text);
    SelectCode(chosen);
}

void CodeBox::FillWith(std::span<const CodeChoice> choices, std::string_view codes) {
    std::vector<CodeChoice> offered;
    for (const char& code : codes) {
        const auto choice = std::ranges::find(choices, std::string_view(&code, 1), &CodeChoice::code);
        if (choice != choices.end()) offered.push_back(*choice);
    }
    Fill(offered);
}

std::string_view CodeBox::Code() const {
    const int index = GetCurSel();
    return index >= 0 && index < std::ssize(m_choices) ? m_choices[index].code : "";
}

bool CodeBox::Offers(std::string_view code) const {
    return std::ranges::find(m_choices, code, &CodeChoice::code) != m_choices.end();
}

void CodeBox::SelectCode(std::string_view code) {
    const auto choice = std::ranges::find(m_choices, code, &CodeChoice::code);
    SetCurSel(choice == m_choices.end() ? 0 : static_cast<int>(choice - m_choices.begin()));
}
