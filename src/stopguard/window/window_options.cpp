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
    section.SetInt("KeepWindow", options.keepWindow);
    section.SetInt("Transparency", options.transparent);
    section.SetInt("TransparencyGrade", options.transparencyGrade);
    section.SetInt("DeepQuotation", options.depthQuotation);
    section.SetInt("x", options.position.x);
    section.SetInt("y", options.position.y);
}
