/*
 * Sets up content tests with a running engine, fixture content and captured log lines, and offers
 * lookups that fail loudly. Construction order matters: the sink is in place before the engine
 * starts, and the loader is installed and the folder added once it runs.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TimeSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSystem.h"
#include "engine/serialize/Asset.h"
#include "engine/serialize/ContentLoader.h"
#include "engine/serialize/ObjectPath.h"
#include "tests/engine/serialize/TestComponents.h"

namespace jorvel::test {

// A fresh Engine that finds the fixture scenes and prefabs, with the log captured.
class ContentTest : public ::testing::Test {
protected:
    ContentTest() {
        previousSink_ = Log::SetSink([this](Log::Level level, std::string_view text) {
            (level == Log::Level::Error ? errors_ : infos_).emplace_back(text);
        });
        engine_.emplace();
        // Other tests put their own scene factories in place.
        ContentLoader::Install();
        Assets::AddContentFolder(JORVEL_FIXTURES_DIR);
        // The wake log outlives a single test, so entries of an earlier one are dropped here.
        WakeLog().clear();
    }
    ~ContentTest() override {
        // Ended while the sink still points at this fixture, so that shutdown messages are
        // captured too.
        engine_.reset();
        Log::SetSink(std::move(previousSink_));
    }

    Engine& engine() { return *engine_; }
    bool Load(const std::string& scene) { return engine_->scenes().LoadNow(scene); }

    // Throws instead of returning null, so a wrong path ends the test with a message naming it.
    static GameObject& Object(std::string_view path) {
        GameObject* object = ObjectPath::Find(path);
        if (!object) throw std::runtime_error("no object " + std::string(path));
        return *object;
    }
    template <class T>
    static T& Get(std::string_view path) {
        T* component = Object(path).GetComponent<T>();
        if (!component) throw std::runtime_error("no component on " + std::string(path));
        return *component;
    }

    std::vector<std::string> errors_;
    std::vector<std::string> infos_;

private:
    Log::Sink previousSink_;
    std::optional<Engine> engine_;
};

}  // namespace jorvel::test
