#include "frame/config/modules_file.h"

#include "bus/ini_file.h"
#include "bus/text.h"

std::vector<ModuleConfigRecord> ReadModulesIni(const std::string& path, std::string& damage) {
    std::vector<ModuleConfigRecord> modules;
    const int count = IniFile(path, "Model").Int("ModelCount");
    for (int number = 1; number <= count; ++number) {
        const IniFile section(path, Format("Model%d", number));
        modules.push_back({static_cast<ModuleType>(section.Int("Type")), section.Text("ModelDllPathName")});
        // The terminal cannot run without the module, and a wild count need not be read to its end.
        if (modules.back().path.empty()) {
            damage = Format("功能模块配置文件%s已损坏：共%d个模块，[Model%d]中却没有模块的动态连接库！", path, count,
                            number);
            break;
        }
    }
    return modules;
}
