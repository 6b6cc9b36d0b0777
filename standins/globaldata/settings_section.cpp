#include "standins/globaldata/settings_section.h"

#include <atomic>

#include "bus/calls/frame_calls.h"
#include "bus/separated_text.h"
#include "bus/text.h"

std::vector<std::string> SettingsSection::List(const std::string& key) const {
    const std::string closed = Text(key) + ',';
    std::vector<std::string> values;
    if (closed.size() == 1) return values;
    for (const std::string_view value : SplitSeparatedText(closed, ',')) values.emplace_back(TrimText(value));
    return values;
}

namespace {

std::atomic<int> theRefusals = 0;

}  // namespace

int SettingsSection::RefusalCount() {
    return theRefusals;
}

void SettingsSection::Refuse(const std::string& key) const {
    ++theRefusals;
    WriteErrorLog(LogType::Failure, Format("下单设置无效，没有采用：[%s] %s=%s", m_name, key, Text(key)));
}
