#pragma once

#include <string>

namespace jorvel {

// Progress of an asynchronous scene load. Progress stops at 0.9 while activation is held back.
class AsyncOperation {
public:
    explicit AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return sceneName_; }

private:
    friend class SceneSystem;
    std::string sceneName_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
};

}  // namespace jorvel
