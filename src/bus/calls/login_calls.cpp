#include "bus/calls/login_calls.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include "bus/bus_call.h"
#include "bus/calls/global_data_calls.h"
#include "bus/files.h"
#include "bus/ini_file.h"
#include "bus/text.h"

namespace {

// The file is a header and a list of areas. The first area's name is at its start, the others' behind a header.
std::optional<std::string> SelectedAreaName(std::string_view file) {
    struct Header {
        std::int32_t reserved;
        std::uint32_t selected;
    } header;
    constexpr std::size_t kAreaSize = 140;

    if (file.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, file.data(), sizeof header);
    file.remove_prefix(sizeof header);
    if (header.selected >= file.size() / kAreaSize) return std::nullopt;

    const std::string_view area = file.substr(header.selected * kAreaSize, kAreaSize);
    return std::string(FieldText(header.selected == 0 ? area : area.substr(sizeof header)));
}

}  // namespace

bool OpenLoginWindow(std::string_view caller, LoginBlock& login, std::string& error) {
    const std::string picture =
        IniFile(CommonConfigPath("Config.ini"), "System").Text("LoginBMPPathname", ".\\Res\\Login.bmp");
    login = {};
    return SendBus(
        kLogin, "_CreateWindow",
        {picture, CommonConfigPath("ServerSet.dat"), GetHostFolder() + "\\CertDlls", "1", "0", "", "", caller},
        Into(login), &error);
}

std::string ReadQuotationAreaName() {
    const LoginInfo login = GetLoginInfo();
    const std::string fallback(FieldText(login.defaultQuotationArea));
    const auto file =
        ReadFileContents(Format(".\\Config\\Common\\QuotationArea\\%s.dat", FieldText(login.folderPrefix)));
    return file ? SelectedAreaName(*file).value_or(fallback) : fallback;
}
