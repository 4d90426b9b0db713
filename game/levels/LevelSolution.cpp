/*
 * Reads a level's solver results from JSON and keeps them in a cache shared by all callers. Load
 * turns the scene name into a path, compares the file's time and size with the cached entry, and
 * parses again only when either differs.
 */
#include "game/levels/LevelSolution.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/serialize/Asset.h"

namespace jorvel {

namespace {

std::optional<LevelSolution> Parse(std::istream& in) {
    // With exceptions off, malformed text gives a discarded value, which the is_object test turns
    // into no solution. A whole-number par is required, while hints may be missing.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object() || !json.contains("par") || !json["par"].is_number_integer()) return std::nullopt;
    LevelSolution solution;
    solution.par = json["par"].get<int>();
    if (auto hints = json.find("hints"); hints != json.end() && hints->is_object())
        for (const auto& [key, value] : hints->items())
            if (value.is_string()) solution.hints[key] = value.get<std::string>();
    return solution;
}

struct CachedSolution {
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    // Empty when the file did not parse; that result is cached too, so a bad file is not parsed
    // again until it changes.
    std::optional<LevelSolution> solution;
};

}  // namespace

std::optional<LevelSolution> LevelSolution::Load(const std::string& sceneName) {
    // The name becomes part of a path, so one like "a/b" or "../a" is refused before any file is
    // touched.
    if (sceneName.empty() || sceneName.find_first_of("/\\.") != std::string::npos) return std::nullopt;
    const std::string path = Assets::ContentFile("solutions/" + sceneName + ".json");
    // A level's hint table can hold thousands of states and every load of the level asks for it:
    // read it again only when the file changed.
    static std::map<std::string, CachedSolution> cache;
    // The error_code overloads report a missing file here instead of throwing.
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    const std::uintmax_t size = error ? 0 : std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    auto cached = cache.find(path);
    if (cached != cache.end() && cached->second.written == written && cached->second.size == size) return cached->second.solution;
    std::ifstream in(path);
    if (!in) return std::nullopt;
    CachedSolution entry{written, size, Parse(in)};
    return cache.insert_or_assign(path, std::move(entry)).first->second.solution;
}

}  // namespace jorvel
