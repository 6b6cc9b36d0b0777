// For writing out a file's bytes by hand, and for damaging them.
#pragma once

#include <fstream>
#include <random>
#include <string>
#include <vector>

inline std::string Int32Bytes(int value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

inline std::string ZeroPadded(std::string text, std::size_t width) {
    text.resize(width);
    return text;
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file's contents cut short at every length.
inline std::vector<std::string> CutShort(const std::string& contents) {
    std::vector<std::string> versions;
    for (std::size_t length = 0; length < contents.size(); ++length) versions.push_back(contents.substr(0, length));
    return versions;
}

// A file's contents with each byte in turn changed, once so that a count becomes huge and once negative.
inline std::vector<std::string> WithOneByteChanged(const std::string& contents) {
    std::vector<std::string> versions;
    for (std::size_t index = 0; index < contents.size(); ++index) {
        for (const char bits : {'\x7F', '\x80'}) versions.emplace_back(contents)[index] ^= bits;
    }
    return versions;
}

// Bytes that are the same for each seed, and of no file's form.
inline std::string RandomBytes(unsigned seed, std::size_t size) {
    std::minstd_rand random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() >> 8);
    return bytes;
}
