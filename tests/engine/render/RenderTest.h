/*
 * Gives render tests a running engine, a captured error log and shortcuts for stepping time and
 * placing a camera. The log sink goes in before the engine starts and comes out after it ends, so
 * errors from both moments land in the list. Fixtures are found next to this header through its
 * source path.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/serialize/Asset.h"

namespace jorvel::test {

// A fresh headless Engine with the log captured and this folder's fixtures as content.
class RenderTest : public ::testing::Test {
protected:
    explicit RenderTest(unsigned int seed = 0) {
        previousSink_ = Log::SetSink([this](Log::Level level, std::string_view text) {
            if (level == Log::Level::Error) errors.emplace_back(text);
        });
        EngineOptions options;
        options.seed = seed;
        engine.emplace(std::move(options));
        Assets::AddContentFolder((std::filesystem::path(__FILE__).parent_path() / "fixtures").string());
    }
    ~RenderTest() override {
        // The sink captures this, so it must be replaced before the fixture's members go away;
        // ending the engine first keeps its last errors in the list.
        engine.reset();
        Log::SetSink(std::move(previousSink_));
    }

    RenderSystem& render() { return *RenderSystem::Current(); }
    void Frames(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) engine->Step(seconds);
    }
    // A main camera at `position` turned by Euler angles.
    Camera& AddCamera(Vector3 position = Vector3::zero(), Vector3 euler = Vector3::zero()) {
        GameObject& object = GameObject::Create("Camera");
        object.SetTag("MainCamera");
        object.transform().SetPositionAndRotation(position, Quaternion::Euler(euler));
        return object.AddComponent<Camera>();
    }

    // Optional so that a test can end the engine and start another within one body.
    std::optional<Engine> engine;
    std::vector<std::string> errors;

private:
    Log::Sink previousSink_;
};

}  // namespace jorvel::test
