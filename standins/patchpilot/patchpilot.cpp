// Stands in for the broker's upgrade library. Its component list is a plain ini file, and it downloads nothing.
#include "outside/patchpilot.h"

#include "bus/ini_file.h"
#include "bus/patchpilot_library.h"
#include "bus/text.h"

ComponentList* WINAPI xUnEncryptComList(const char* path) {
    const IniFile application(path, "Application");
    if (!application.Has("Id")) return nullptr;
    auto* list = new ComponentList{
        .major = application.Int("Major"), .minor = application.Int("Minor"), .build = application.Int("Build")};
    CopyText(list->applicationId, application.Text("Id"));
    CopyText(list->versionText, application.Text("Text"));
    return list;
}

void WINAPI xFreeComList(ComponentList* list) {
    delete list;
}

// The version server may name the verdict in its first detail.
VersionVerdict WINAPI xCheckVersion(const char* newestVersion, const char* verdict, const char*, const char*,
                                    char* text, int textSize) {
    if (*verdict) return VersionVerdict{ToInt(verdict)};
    std::string installed, error;
    if (!GetClientVersion(kApplicationId, installed, error)) {
        CopyFixedText(error, text, textSize);
        return VersionVerdict::Failed;
    }
    return installed == newestVersion ? VersionVerdict::Newest : VersionVerdict::NoAutomaticUpgrade;
}

bool WINAPI xStartUpgrade(const UpgradeArguments*, const char*, char* error, int errorSize) {
    CopyFixedText("模拟升级库不下载任何文件", error, errorSize);
    return false;
}
