/*
 * Gives each test its own copy of the host's folder and reads what is in it. ListFiles walks a
 * folder recursively and returns relative names, so CopyInstallation can use one listing for both
 * source and target, and ListDataFiles only filters it.
 */
#include "tests/terminal/driver/installation.h"

#include <fstream>
#include <sstream>

namespace {

bool IsProgram(std::string_view file) {
    return file.ends_with(".dll") || file.ends_with(".exe");
}

}  // namespace

Texts ListFiles(const std::string& folder) {
    Texts files;
    WIN32_FIND_DATAA entry;
    const HANDLE search = ::FindFirstFileA((folder + "\\*").c_str(), &entry);
    for (bool more = search != INVALID_HANDLE_VALUE; more; more = ::FindNextFileA(search, &entry)) {
        const std::string name = entry.cFileName;
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            files.push_back(name);
        } else if (name != "." && name != "..") {
            for (const std::string& file : ListFiles(folder + '\\' + name)) files.push_back(name + '\\' + file);
        }
    }
    ::FindClose(search);
    return files;
}

Texts ListDataFiles(const std::string& folder) {
    Texts files = ListFiles(folder);
    std::erase_if(files, IsProgram);
    return files;
}

std::string ReadOpenFile(const std::string& path) {
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

std::string CopyInstallation() {
    static int copies = 0;
    const std::string source = GetHostFolder();
    const std::string folder = Format("%s 终端 %d-%d", source, ::GetCurrentProcessId(), ++copies);
    for (const std::string& file : ListFiles(source)) {
        const std::string from = source + '\\' + file, to = folder + '\\' + file;
        MakePath(to.substr(0, to.rfind('\\')));
        // Data files get real copies, because writing through a hard link would change the
        // source's file as well. Programs are copied only when linking fails.
        if (!IsProgram(file) || !::CreateHardLinkA(to.c_str(), from.c_str(), nullptr))
            ::CopyFileA(from.c_str(), to.c_str(), FALSE);
    }
    return folder;
}
