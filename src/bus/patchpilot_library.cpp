#include "bus/patchpilot_library.h"

#include <memory>

#include "bus/files.h"
#include "bus/text.h"

namespace {

constexpr char kLibraryName[] = "Patchpilot.dll";

}  // namespace

PatchpilotLibrary::PatchpilotLibrary() : m_library(Format("%s\\%s", GetHostFolder(), kLibraryName)) {}

void* PatchpilotLibrary::FindAddress(const char* name, std::string& error) const {
    if (!m_library) {
        error = Format("装入动态链接库(%s)失败！", kLibraryName);
        return nullptr;
    }
    void* address = m_library.Find<void*>(name);
    if (!address) error = Format("取得动态链接库(%s)函数指针失败！", kLibraryName);
    return address;
}

bool GetClientVersion(std::string_view applicationId, std::string& version, std::string& error) {
    const PatchpilotLibrary library;
    auto* readList = library.Find<decltype(xUnEncryptComList)>("xUnEncryptComList", error);
    auto* freeList = library.Find<decltype(xFreeComList)>("xFreeComList", error);
    if (!readList || !freeList) return false;

    const std::string path = GetHostFolder() + "\\ComponentList.dat";
    const std::unique_ptr<ComponentList, decltype(freeList)> list(readList(path.c_str()), freeList);
    if (!list) {
        error = "取得本地组件列表失败！";
        return false;
    }
    if (FieldText(list->applicationId) != applicationId) {
        error = "本地组件列表应用程序标识名不符！";
        return false;
    }
    version = Format("%d.%d.%s.%d", list->major, list->minor, FieldText(list->versionText), list->build);
    return true;
}
