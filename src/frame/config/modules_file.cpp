#include "frame/config/modules_file.h"

#include "bus/ini_file.h"
#include "bus/text.h"

std::vector<ModuleConfigRecord> ReadModulesIni(const std::string& path) {
    std::vector<ModuleConfigRecord> modules;
    const int count = IniFile(path, "Model").Int("ModelCount");
    for (int number = 1; number <= count; ++number) {
        const IniFile section(path, Format("Model%d", number));
        modules.push_back({static_cast<ModuleType>(section.Int("Type")), section.Text("ModelDllPathName")});
        // Loading fails here at the latest, so a wild count need not be read to its end.
        if (modules.back().path.empty()) break;
    }
    return modules;
}
