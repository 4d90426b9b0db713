#pragma once

#include <string>

#include "engine/core/Component.h"

namespace jorvel {

// Moves on to another scene a while after this one started, at once and without a transition: the
// steps of the opening chain that only show something and then pass on.
class LoadSceneAfterDelay final : public Component {
    JORVEL_COMPONENT(LoadSceneAfterDelay)

    bool HasLoaded() const { return _hasLoaded; }

    void Visit(FieldVisitor& visitor) override;

    std::string _sceneName;
    float _delay = 1.0f;
    bool _hasLoaded = false;

protected:
    void Start() override;

private:
    void Load();
};

}  // namespace jorvel
