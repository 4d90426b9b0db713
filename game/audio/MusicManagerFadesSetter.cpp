/*
 * Sends this scene's fades to the music manager looked up in Start, either right there or when a
 * player enters the trigger, and can reset them on destruction.
 */
#include "game/audio/MusicManagerFadesSetter.h"

#include "engine/core/FindObjects.h"
#include "engine/physics/Collider.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/audio/MusicManager.h"
#include "game/core/Player.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(MusicManagerFadesSetter)

void MusicManagerFadesSetter::Start() {
    // Overwrites the visited reference, so the manager has to exist by the time Start runs.
    _musicManager = Ref<MusicManager>(FindObjectOfType<MusicManager>());
    // With the flag set nothing is sent yet; the fades wait for OnTriggerEnter.
    if (_musicManager && !_fadeOnCollisionByPlayer) _musicManager->SetFadesForThisScene(_fades);
}

// Bodies without a Player are ignored, and each new entry sends the same fades again.
void MusicManagerFadesSetter::OnTriggerEnter(Collider& other) {
    if (_musicManager && other.GetComponent<Player>()) _musicManager->SetFadesForThisScene(_fades);
}

// The scene's knob settings go with the scene: reset as it is torn down, not at the next change.
void MusicManagerFadesSetter::OnDestroy() {
    if (_musicManager && _resetFadeOnSceneChange) _musicManager->ResetFades();
}

void MusicManagerFadesSetter::Visit(FieldVisitor& visitor) {
    visitor.Field("_fades", _fades);
    visitor.Field("_fadeOnCollisionByPlayer", _fadeOnCollisionByPlayer);
    visitor.Field("_resetFadeOnSceneChange", _resetFadeOnSceneChange);
    visitor.Field("_musicManager", _musicManager);
}

}  // namespace jorvel
