#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "outside/patchpilot.h"
#include "winkit/handles.h"

// How the component list and the version server know this terminal.
inline constexpr char kApplicationId[] = "quorvane";

// The upgrade library of the installation folder, loaded for as long as the object lives.
class PatchpilotLibrary {
public:
    PatchpilotLibrary();

    // Null when the library or the function is missing:
    //     auto* check = library.Find<decltype(xCheckVersion)>("xCheckVersion", error);
    template <class Function>
    Function* Find(const char* name, std::string& error) const {
        return reinterpret_cast<Function*>(FindAddress(name, error));
    }

private:
    void* FindAddress(const char* name, std::string& error) const;

    LoadedLibrary m_library;
};

// "major.minor.text.build" of the installation's component list, which must be that application's. Logins carry it,
// the monitoring centre's too.
bool GetClientVersion(std::string_view applicationId, std::string& version, std::string& error);
