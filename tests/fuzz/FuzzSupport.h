#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <streambuf>
#include <string>

#include "engine/core/Log.h"

namespace jorvel::fuzz {

// What every target needs once per process: no log output (the inputs are meant to be faulty) and
// no dump lines on standard output.
inline void Quiet() {
    static const bool done = [] {
        Log::SetSink([](Log::Level, std::string_view) {});
        static std::streambuf* const nowhere = nullptr;
        std::cout.rdbuf(nowhere);
        return true;
    }();
    (void)done;
}

// A folder of this process's own, removed when it exits; extra content and data files go there.
inline const std::string& Scratch() {
    struct Folder {
        std::string path = (std::filesystem::temp_directory_path() / "jorvel-fuzz-XXXXXX").string();
        Folder() {
            if (!mkdtemp(path.data())) std::abort();
        }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder folder;
    return folder.path;
}

inline void WriteFile(const std::string& relativePath, const std::uint8_t* data, std::size_t size) {
    std::filesystem::path path = std::filesystem::path(Scratch()) / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
}

inline void WriteFile(const std::string& relativePath, const std::string& text) {
    WriteFile(relativePath, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

}  // namespace jorvel::fuzz
