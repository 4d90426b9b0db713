#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace jorvel {

class Material;

// The sky and the ambient light. Every scene has its own settings, and the active scene's are
// drawn; the static accessors read and write the active scene's. A RenderSettings component in
// a scene's content gives that scene its starting values when it wakes.
class RenderSettings final : public Component {
    JORVEL_COMPONENT(RenderSettings)

    struct Values {
        // A material with the Sky shader; none draws the camera's background colour.
        std::shared_ptr<Material> skybox;
        Color ambientLight{0.21f, 0.23f, 0.26f, 1.0f};
        // Kept for the game's settings; the renderer has no reflections.
        int reflectionBounces = 1;
    };

    static std::shared_ptr<Material> skybox();
    static void SetSkybox(std::shared_ptr<Material> material);
    static Color ambientLight();
    static void SetAmbientLight(Color color);
    static int reflectionBounces();
    static void SetReflectionBounces(int bounces);

    void Visit(FieldVisitor& visitor) override;

protected:
    void Awake() override;

private:
    Values authored_;
};

}  // namespace jorvel
