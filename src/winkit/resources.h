#pragma once

#include <stdexcept>

#include "winkit/handles.h"

// The resource chain: templates and pictures are looked up by id in the program, then in the added libraries in the
// order in which they were added. It is changed on the main thread, before windows are opened and after they closed.
void AddResourceModule(HMODULE module);
void RemoveResourceModule(HMODULE module);
// Name and type are texts or MAKEINTRESOURCE ids. Null when no module has the resource.
HMODULE FindResourceModule(const char* name, const char* type);

// A library that is loaded and in the chain for as long as the object lives.
class ResourceLibrary {
public:
    explicit ResourceLibrary(const std::string& path);
    ~ResourceLibrary();

    explicit operator bool() const { return static_cast<bool>(m_library); }

private:
    LoadedLibrary m_library;
};

// Each gives none when the resource is missing. Bitmaps: CBitmap::Load.
IconHandle LoadIconResource(UINT id, int side);
MenuHandle LoadMenuResource(UINT id);
std::string LoadStringResource(UINT id);

// The system refused something that no window can do without.
class CResourceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
