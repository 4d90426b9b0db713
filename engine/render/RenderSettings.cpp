/*
 * Gives code static access to the active scene's sky and ambient settings, which RenderSystem
 * stores per scene. Each accessor looks the set up again, so it follows a change of active scene.
 * A component instance carries its own authored set, which Awake copies over the settings of the
 * scene that contains it.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/SceneSystem.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(RenderSettings)

namespace {

// Settings of the active scene; a throwaway set without an engine, so callers need not check.
RenderSettings::Values& Active() {
    // Without an engine, writes land in one static set and stay readable by later calls.
    if (RenderSystem* system = RenderSystem::Current()) return system->SettingsOf(SceneManager::GetActiveScene());
    static RenderSettings::Values detached;
    return detached;
}

}  // namespace

std::shared_ptr<Material> RenderSettings::skybox() { return Active().skybox; }
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) { Active().skybox = std::move(material); }
Color RenderSettings::ambientLight() { return Active().ambientLight; }
void RenderSettings::SetAmbientLight(Color color) { Active().ambientLight = color; }
int RenderSettings::reflectionBounces() { return Active().reflectionBounces; }
void RenderSettings::SetReflectionBounces(int bounces) { Active().reflectionBounces = bounces; }

// Covers authored_ only, so changes made through the static setters do not show up here.
void RenderSettings::Visit(FieldVisitor& visitor) {
    visitor.Field("skybox", authored_.skybox);
    visitor.Field("ambientLight", authored_.ambientLight);
    visitor.Field("reflectionBounces", authored_.reflectionBounces);
}

void RenderSettings::Awake() {
    // Uses the component's own scene, which need not be the active one.
    if (RenderSystem* system = RenderSystem::Current()) system->SettingsOf(gameObject().scene()) = authored_;
}

}  // namespace jorvel
