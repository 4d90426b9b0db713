/*
 * Gives a test its own temporary data folder and a restartable engine on top of it. Start replaces
 * the running engine and points the data folder at the same path, so files saved by one run are
 * there for the next. A log sink installed for the object's lifetime sorts lines into errors and
 * infos, which Logged searches by substring.
 */
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Storage.h"
#include "engine/serialize/Json.h"

#include <nlohmann/json.hpp>

namespace jorvel::test {

// A data folder that outlives the Engines started on it, so one test can quit and restart the game,
// with the log lines of the run kept for inspection.
class SaveFolder {
public:
    SaveFolder() {
        // mkdtemp replaces the X's inside this string, so on success the pattern itself is the
        // folder's name; on failure path stays empty.
        std::string pattern = (std::filesystem::temp_directory_path() / "jorvel-save-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : std::string();
        previousSink_ = Log::SetSink([this](Log::Level level, std::string_view text) {
            (level == Log::Level::Error ? errors : infos).emplace_back(text);
        });
    }
    ~SaveFolder() {
        // The engine goes first, while the sink and the folder still exist, so whatever it logs or
        // writes on shutdown has somewhere to go.
        engine.reset();
        Log::SetSink(previousSink_);
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    // A fresh run of the game on this folder.
    Engine& Start() {
        // References into the previous run, the returned Engine included, are dead from here on.
        engine.reset();
        engine.emplace();
        DataFolder::Set(path);
        return *engine;
    }

    std::string File(const std::string& name) const { return path + "/" + name; }
    void Write(const std::string& name, const std::string& text) const { Storage::WriteAllText(File(name), text); }
    std::string Read(const std::string& name) const { return Storage::ReadAllText(File(name)).value_or(""); }
    // A missing, empty or malformed file gives a discarded value instead of an exception.
    Json ReadJson(const std::string& name) const { return Json::parse(Read(name), nullptr, false); }

    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    bool Logged(const std::vector<std::string>& lines, const std::string& part) const {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::string path;
    std::optional<Engine> engine;
    std::vector<std::string> errors;
    std::vector<std::string> infos;

private:
    Log::Sink previousSink_;
};

}  // namespace jorvel::test
