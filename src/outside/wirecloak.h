// Wirecloak.dll, the broker's encoding library: it frames what goes to portals and speed-test targets. Its functions
// are imported by ordinal, 1 to 4 in the order below.
#pragma once

#include <cstdint>

inline constexpr int kWirecloakProtocol = 1257;
// Every frame, and every message, fits a buffer of this size.
inline constexpr int kWirecloakBufferSize = 20280;

enum class FrameType : std::uint8_t {
    KeyExchange = 1,
    Control = 2,
    Data = 3,
    // The same three sent once more, under the number that they had.
    RepeatedKeyExchange = 129,
    RepeatedControl = 130,
    RepeatedData = 131,
};

// The library's own notes on one direction of one socket; zero at first.
struct CloakState {
    char bytes[24]{};
};

inline constexpr int kFrameHeaderIncomplete = -1;
inline constexpr int kFrameBodyIncomplete = -2;
inline constexpr int kFrameBroken = -3;

extern "C" {

void Wc_Initialize();

// Decodes the first frame of `input`. Returns the message's length and leaves the frame's in `inputLength`, or returns
// one of the three results above.
int Wc_Decode(int* protocol, int* sequence, FrameType* type, CloakState* state, char* message, const char* input,
              int* inputLength);

// Returns the frame's length; negative on failure.
int Wc_Encode(int protocol, int sequence, FrameType type, CloakState* state, char* frame, const char* text);

void Wc_Release();
}
