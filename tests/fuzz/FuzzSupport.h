#pragma once

// Shared by the fuzz targets: the language texts of the source tree, a scratch folder of
// their own, and a check that stops the run with a finding.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/text/LanguageTable.h"

namespace tarnwick::fuzz {

inline const std::string kLanguageFolder = TARNWICK_SOURCE_DIR "/lang";

inline void LoadLanguageTexts() {
    Texts().SetDirectory(kLanguageFolder);
    if (Texts().LoadBuiltIn() != LoadResult::Ok) {
        std::fprintf(stderr, "fuzz: the language files in %s do not load\n",
                     kLanguageFolder.c_str());
        std::abort();
    }
}

// A folder of this process, for the files the loaders are to read; gone at exit.
inline const std::string& ScratchFolder() {
    // A plain array: it outlives the strings that exit destroys before the handler runs.
    static char pattern[] = "/tmp/tarnwick-fuzz-XXXXXX";
    static const std::string folder = [] {
        if (!mkdtemp(pattern)) std::abort();
        std::atexit([] { std::filesystem::remove_all(pattern); });
        return std::string(pattern);
    }();
    return folder;
}

inline void WriteBytes(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// A broken promise is a finding: libFuzzer keeps the input that broke it.
inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

}  // namespace tarnwick::fuzz
