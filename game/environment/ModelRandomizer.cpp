/*
 * Picks which model set a block shows and which single model within it. The calls for a particular
 * world go through ShowWorldModels, which either activates that world's container or hands over to
 * ShowGenericModels; both paths end in RandomizeModels. Containers are hidden before one is shown,
 * so calling again with another world swaps the look.
 */
#include "game/environment/ModelRandomizer.h"

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(ModelRandomizer)

void ModelRandomizer::Awake() {
    if (_randomizeOnStart) ShowGenericModels();
}

void ModelRandomizer::HideAllModels() {
    for (const Ref<GameObject>* container : {&_mountainModelContainer, &_forestModelContainer, &_desertModelContainer,
                                             &_genericModelContainer, &_darkModelContainer})
        if (*container) (*container)->SetActive(false);
}

void ModelRandomizer::ShowGenericModels() {
    HideAllModels();
    if (_genericModelContainer) _genericModelContainer->SetActive(true);
    RandomizeModels(_genericModels);
}

void ModelRandomizer::ShowWorldModels(const Ref<GameObject>& container, const std::vector<Ref<GameObject>>& models,
                                      float height) {
    HideAllModels();
    // A world without a container also takes the generic path, so the block is not left bare while
    // generic models exist.
    if (BlockExistAbove(height) || !container) {
        ShowGenericModels();
        return;
    }
    container->SetActive(true);
    RandomizeModels(models);
}

bool ModelRandomizer::BlockExistAbove(float heightToCheck) const {
    // The ray starts at this object's own position and goes up in world space, so the block's
    // rotation has no effect on the test.
    return Physics::Raycast(transform().position(), Vector3::up(), heightToCheck, BlockLayerMask);
}

// Quarter turns: 0, 90, 180 or 270, since the upper bound is excluded, as the index pick in
// RandomizeModels also needs.
float ModelRandomizer::RandomDiscreetAngle() { return 90.0f * static_cast<float>(Random::Range(0, 4)); }

void ModelRandomizer::RandomizeModels(const std::vector<Ref<GameObject>>& models) {
    // An empty list would leave no valid index to pick below.
    if (models.empty()) return;
    const auto chosen = static_cast<std::size_t>(Random::Range(0, static_cast<int>(models.size())));
    for (std::size_t i = 0; i < models.size(); ++i)
        if (models[i]) models[i]->SetActive(i == chosen);
    // If the chosen slot is empty, the loop has switched the other models off and nothing is
    // turned.
    if (models[chosen])
        models[chosen]->transform().SetLocalEulerAngles({RandomDiscreetAngle(), RandomDiscreetAngle(), RandomDiscreetAngle()});
}

void ModelRandomizer::Visit(FieldVisitor& visitor) {
    visitor.Field("_mountainModelContainer", _mountainModelContainer);
    visitor.Field("_mountainModels", _mountainModels);
    visitor.Field("_forestModelContainer", _forestModelContainer);
    visitor.Field("_forestModels", _forestModels);
    visitor.Field("_desertModelContainer", _desertModelContainer);
    visitor.Field("_desertModels", _desertModels);
    visitor.Field("_genericModelContainer", _genericModelContainer);
    visitor.Field("_genericModels", _genericModels);
    visitor.Field("_darkModelContainer", _darkModelContainer);
    visitor.Field("_darkModels", _darkModels);
    visitor.Field("_randomizeOnStart", _randomizeOnStart);
}

}  // namespace jorvel
