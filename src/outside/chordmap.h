// The Chordmap shortcut-key library, which the frame loads by name. A key is the high word of a key message's lParam.
#pragma once

#include <windows.h>

inline constexpr char kChordmapLibrary[] = "Chordmap.dll";

// By these two the library knows the terminal and its set of assignments.
inline constexpr int kChordmapProduct = 644;
inline constexpr int kChordmapScheme = 101;

struct ChordmapContract {
    char exchange[21]{};
    char variety[21]{};
    char varietyName[21]{};
};
static_assert(sizeof(ChordmapContract) == 63);

extern "C" {
// Lets the trader assign keys; not 0 when the assignments changed. `contracts` is a FieldPack of ChordmapContract.
unsigned char WINAPI ShortcutKey_Setup(int product, int scheme, const void* contracts);
// The action that the key stands for in the group; 0 for none.
int WINAPI ShortcutKey_Query(int product, int key, int group, int scheme);
// The texts stay the library's; null for none.
const char* WINAPI ShortcutKey_QueryName(int product, int action, int group, int scheme);
const char* WINAPI ShortcutKey_GetMainVarietyCode(int product);
// Optional: what is wrong with the library's own settings file, for the trader; null when it is sound. A library
// without it is bound all the same.
const char* WINAPI ShortcutKey_GetSettingsFault(int product);
}
