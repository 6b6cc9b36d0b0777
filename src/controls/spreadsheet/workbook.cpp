#include "controls/spreadsheet/workbook.h"

#include <windows.h>

#include "bus/files.h"
#include "controls/spreadsheet/biff.h"
#include "controls/spreadsheet/compound_file.h"

namespace {

constexpr wchar_t kStreamName[] = L"Workbook";

}  // namespace

Sheet* Workbook::Find(const std::string& name) {
    for (Sheet& sheet : sheets) {
        if (lstrcmpiA(sheet.name.c_str(), name.c_str()) == 0) return &sheet;
    }
    return nullptr;
}

void Workbook::Put(Sheet sheet) {
    if (Sheet* earlier = Find(sheet.name)) {
        *earlier = std::move(sheet);
    } else {
        sheets.push_back(std::move(sheet));
    }
}

std::optional<Workbook> ReadWorkbook(const std::string& path) {
    const std::optional<std::string> file = ReadFileContents(path);
    const std::optional<std::string> stream = file ? UnpackCompoundFile(*file, kStreamName) : std::nullopt;
    return stream ? biff::Decode(*stream) : std::nullopt;
}

bool WriteWorkbook(const std::string& path, const Workbook& workbook, std::string& error) {
    const std::optional<std::string> stream = biff::Encode(workbook, error);
    if (!stream) return false;
    const std::optional<std::string> file = PackCompoundFile(*stream, kStreamName);
    if (file && ReplaceFileContents(path, *file)) return true;
    error = "Error writing file\n";
    return false;
}
