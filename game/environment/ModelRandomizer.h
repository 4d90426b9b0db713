#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace jorvel {

// A block's decorative surface: one variant of a world's models, turned by a random multiple of
// 90 degrees on each axis. A surface covered by a block above falls back to the generic models.
class ModelRandomizer final : public Component {
    JORVEL_COMPONENT(ModelRandomizer)

    static constexpr int BlockLayerMask = 8;

    void ShowMountainModels(float minHeightForSurfaceToBeShown) { ShowWorldModels(_mountainModelContainer, _mountainModels, minHeightForSurfaceToBeShown); }
    void ShowForestModels(float minHeightForSurfaceToBeShown) { ShowWorldModels(_forestModelContainer, _forestModels, minHeightForSurfaceToBeShown); }
    void ShowDesertModels(float minHeightForSurfaceToBeShown) { ShowWorldModels(_desertModelContainer, _desertModels, minHeightForSurfaceToBeShown); }
    void ShowDarkModels(float minHeightForSurfaceToBeShown) { ShowWorldModels(_darkModelContainer, _darkModels, minHeightForSurfaceToBeShown); }
    void ShowGenericModels();
    void HideAllModels();
    void RandomizeModels(const std::vector<Ref<GameObject>>& models);
    bool BlockExistAbove(float heightToCheck) const;
    static float RandomDiscreetAngle();

    void Visit(FieldVisitor& visitor) override;

    Ref<GameObject> _mountainModelContainer;
    std::vector<Ref<GameObject>> _mountainModels;
    Ref<GameObject> _forestModelContainer;
    std::vector<Ref<GameObject>> _forestModels;
    Ref<GameObject> _desertModelContainer;
    std::vector<Ref<GameObject>> _desertModels;
    Ref<GameObject> _genericModelContainer;
    std::vector<Ref<GameObject>> _genericModels;
    Ref<GameObject> _darkModelContainer;
    std::vector<Ref<GameObject>> _darkModels;
    bool _randomizeOnStart = false;

protected:
    void Awake() override;

private:
    void ShowWorldModels(const Ref<GameObject>& container, const std::vector<Ref<GameObject>>& models, float height);
};

}  // namespace jorvel
