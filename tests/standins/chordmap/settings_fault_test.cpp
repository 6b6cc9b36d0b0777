// The shortcut keys from a damaged Chordmap.ini.
#include <gmock/gmock.h>

#include "bus/files.h"
#include "bus/text.h"
#include "outside/chordmap.h"
#include "winkit/handles.h"

namespace {

struct Chordmap {
    LoadedLibrary library{kChordmapLibrary};
    decltype(&ShortcutKey_QueryName) keyName = library.Find<decltype(keyName)>("ShortcutKey_QueryName");
    decltype(&ShortcutKey_GetSettingsFault) fault = library.Find<decltype(fault)>("ShortcutKey_GetSettingsFault");

    std::string Fault() const {
        const char* text = fault(kChordmapProduct);
        return text ? text : "";
    }
    std::string KeyName(int action, int group) const {
        const char* text = keyName(kChordmapProduct, action, group, kChordmapScheme);
        return text ? text : "";
    }
};

// Without assignments the global keys and the order keys would be gone: the installation's serve.
TEST(ChordmapSettings, ADamagedFileIsNamedAndTheInstallationsKeysServe) {
    const std::string path = CommonConfigPath("Chordmap.ini");
    const std::string shipped = ReadFileContents(path).value();
    std::string garbage(shipped.size(), '\0');
    for (std::size_t index = 0; index < garbage.size(); ++index) garbage[index] = static_cast<char>(index * 7919 >> 3);
    std::string badKey = shipped;
    badKey.replace(badKey.find("1001=Ctrl+Q"), 11, "1001=Ctrl+?");
    const struct {
        const char* name;
        std::optional<std::string> bytes;
        const char* fault;
        const char* helpKey;
    } kCases[] = {
        {"missing", std::nullopt, "文件不存在。已改用安装时的快捷键。", "F1"},
        {"empty", "", "其中没有一个快捷键。已改用安装时的快捷键。", "F1"},
        {"garbage", garbage, "其中没有一个快捷键。已改用安装时的快捷键。", "F1"},
        {"one key that is none", badKey, "[Group1]中1001=Ctrl+?不是快捷键。这些快捷键没有采用。", "F1"},
    };
    for (const auto& [name, bytes, fault, helpKey] : kCases) {
        if (bytes) {
            ReplaceFileContents(path, *bytes);
        } else {
            DeleteFileA(path.c_str());
        }
        const Chordmap chordmap;
        ASSERT_TRUE(chordmap.fault) << name;
        EXPECT_EQ(chordmap.Fault(), Format("快捷键配置文件%s有误：%s", path, fault)) << name;
        EXPECT_EQ(chordmap.KeyName(1, 0), helpKey) << name;
        EXPECT_EQ(chordmap.KeyName(1002, 1), "Ctrl+W") << name;
    }
    ReplaceFileContents(path, shipped);
    const Chordmap sound;
    EXPECT_EQ(sound.Fault(), "");
}

}  // namespace
