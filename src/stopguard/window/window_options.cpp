#include "stopguard/window/window_options.h"

#include "bus/files.h"

namespace {

const char* SectionName(SpecialOrderType type) {
    switch (type) {
        case SpecialOrderType::Condition: return "TermWindow";
        case SpecialOrderType::ProfitLoss: return "WinLossWindow";
        case SpecialOrderType::Batch: return "BatchOrderWindow";
        case SpecialOrderType::SingleLeg: return "SingleOrderWindow";
        default: return "CombineOrderWindow";
    }
}

}  // namespace

IniFile WindowSection(SpecialOrderType type) {
    return {CommonConfigPath("Config.ini"), SectionName(type)};
}

WindowOptions ReadWindowOptions(const IniFile& section) {
    const CPoint usual = WindowOptions().position;
    return {.keepWindow = section.Int("KeepWindow") != 0,
            .transparent = section.Int("Transparency") != 0,
            .transparencyGrade = section.Int("TransparencyGrade"),
            .depthQuotation = section.Int("DeepQuotation") != 0,
            .position = {section.Int("x", usual.x), section.Int("y", usual.y)}};
}

void WriteWindowOptions(const IniFile& section, const WindowOptions& options) {
    const auto number = [](int value) { return std::to_string(value); };
    section.SetTexts({{"KeepWindow", number(options.keepWindow)},
                      {"Transparency", number(options.transparent)},
                      {"TransparencyGrade", number(options.transparencyGrade)},
                      {"DeepQuotation", number(options.depthQuotation)},
                      {"x", number(options.position.x)},
                      {"y", number(options.position.y)}});
}
