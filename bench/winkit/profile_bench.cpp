#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "bench/measure.h"
#include "bus/text.h"
#include "winkit/profile.h"

namespace {

// Wider than a value can hold, so that every read has to cut it.
std::string FileWithValueOf(int characters) {
    std::string value;
    for (int index = 0; index < characters; ++index) value += "买";
    return "[Colors]\r\nclrBack=" + value + "\r\n";
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    const HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
}

}  // namespace

// A new file each time, so that the read parses it as a start does.
TEST(Profile, AValueTenTimesAsLongIsReadInTenTimesTheTime) {
    constexpr int kLongCharacters = 32 * 1024;  // 64 KiB
    int round = 0;
    const auto timeRead = [&](int characters) {
        const std::string path = Format(".\\profile_bench_%d.ini", ++round);
        WriteBytes(path, FileWithValueOf(characters));
        std::optional<std::string> text;
        const double seconds = Seconds([&] { text = ReadProfileText(path, "Colors", "clrBack"); });
        EXPECT_TRUE(text && text->size() == 4094) << path;
        ::DeleteFileA(path.c_str());
        return seconds;
    };
    ReportRatio("profile_long_value",
                MedianRatio(
                    11, [&] { return timeRead(kLongCharacters); }, [&] { return timeRead(kLongCharacters / 10); }),
                12.0);
}
