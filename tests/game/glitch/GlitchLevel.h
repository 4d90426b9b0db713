/*
 * Extends the player level with builders for everything the glitch tests need, wired by hand in
 * place of prefabs. The constructor adds the volume and the camera shake; the Add methods then
 * create a block or player, hang a model under it and connect the private-looking fields the
 * components read. Tests call them before Begin. Hidden is the shared check that a swallowed block
 * is completely gone.
 */
#pragma once

#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/render/PostProcessVolume.h"
#include "game/blocks/CorruptionBlock.h"
#include "game/blocks/CorruptionBlockMoveable.h"
#include "game/blocks/GlitchBlock.h"
#include "game/blocks/GlitchConsumer.h"
#include "game/blocks/GlitchEffectPlayer.h"
#include "game/blocks/MoveableBlock.h"
#include "game/blocks/StickyBlock.h"
#include "game/camera/CameraShake.h"
#include "tests/game/player/PlayerLevel.h"

namespace jorvel::test {

// A level for glitches: a primary volume and a camera shake, players that carry a consumer, and
// glitch, corruption and destroyable blocks built as their prefabs are.
class GlitchLevel : public PlayerLevel {
public:
    // Tests advance by this much, at times with a small margin, to let a consumption run to its
    // end.
    static constexpr float kGlitchSeconds = 1.0f;

    GlitchLevel() {
        GameObject& volumeObject = GameObject::Create("Volume");
        // The tag is set together with the name because the volume is marked as the primary one by
        // tag.
        volumeObject.SetTag("PrimaryGlobalVolume");
        volume = &volumeObject.AddComponent<PostProcessVolume>();
        camera->gameObject().AddComponent<CameraShake>();
    }

    PlayerParts AddGlitchPlayer(Vector3 position, const std::string& name = "Player") {
        PlayerParts parts = AddFullPlayer(position, name);
        GlitchConsumer& consumer = parts.player->gameObject().AddComponent<GlitchConsumer>();
        // Zero turns off idle glitches here as well, so a player glitches only when a test causes
        // it.
        consumer._glitchFrequency = 0.0f;
        consumer._glitchAudioSource = &parts.player->gameObject().AddComponent<AudioSource>();
        parts.player->GlitchConsumer = &consumer;
        return parts;
    }

    GlitchBlock& AddGlitch(Vector3 position, const std::string& name = "Glitch") {
        GlitchBlock& block = AddBlock<GlitchBlock>(position, name);
        GameObject& model = Model(block.gameObject());
        GlitchConsumer& consumer = block.gameObject().AddComponent<GlitchConsumer>();
        consumer._visualModels = {&model};
        consumer._glitchFrequency = 0.0f;  // no idle glitches: the tests start every glitch themselves
        block._glitchConsumer = &consumer;
        block._activeModel = &model;
        // The source is expected to come with the block from AddBlock; it is dereferenced on the
        // next line, so a block without one would crash here.
        block._collideAudioSource = block.GetComponent<AudioSource>();
        block._collideAudioSource->SetClip(Clip());
        return block;
    }

    // A block with a model and a destroyer that hides it, as every swallowable block has.
    template <class T>
    T& AddSwallowable(Vector3 position, const std::string& name) {
        T& block = AddBlock<T>(position, name);
        GameObject& model = Model(block.gameObject());
        block._activeModel = &model;
        // Some block types may already carry a destroyer, so one is added only if none is found. A
        // new one also needs its collider set; an existing one keeps its own, and just its model
        // list is replaced.
        BlockDestroyer* destroyer = block.template GetComponent<BlockDestroyer>();
        if (!destroyer) {
            destroyer = &block.gameObject().template AddComponent<BlockDestroyer>();
            destroyer->_boxCollider = block.template GetComponent<BoxCollider>();
        }
        destroyer->_models = {&model};
        return block;
    }

    CorruptionBlock& AddCorruption(Vector3 position, const std::string& name = "Corruption") {
        CorruptionBlock& block = AddSwallowable<CorruptionBlock>(position, name);
        // The block keeps a model list of its own besides the one in its destroyer, and both must
        // name the same model.
        block._models = {block._activeModel};
        GameObject& decoration = Model(block.gameObject(), "Decoration");
        block._decorationObjects = {&decoration};
        return block;
    }

    CorruptionBlockMoveable& AddLooseCorruption(Vector3 position, const std::string& name = "Loose") {
        CorruptionBlockMoveable& block = AddBlock<CorruptionBlockMoveable>(position, name);
        Rigidbody& body = block.gameObject().AddComponent<Rigidbody>();
        // Without gravity the block stays at its height, so any motion a test sees comes from the
        // knock.
        body.SetUseGravity(false);
        block._rigidbody = &body;
        return block;
    }

    // Requires the destroyer's flag, an inactive model and a disabled collider together, so a
    // half-finished removal does not count. A block without a destroyer is reported as not hidden.
    static bool Hidden(const BlockBase& block) {
        const BlockDestroyer* destroyer = block.GetComponent<BlockDestroyer>();
        return destroyer && destroyer->IsDestroyed() && !block.ActiveModel()->activeSelf() &&
               !block.BoxCollider()->enabled();
    }

    PostProcessVolume* volume = nullptr;

private:
    // The model is a child of its block and follows it, while the glitch can shift the model alone
    // through its local position.
    static GameObject& Model(GameObject& parent, const std::string& name = "Model") {
        GameObject& model = GameObject::Create(name);
        model.transform().SetParent(&parent.transform(), false);
        return model;
    }
};

}  // namespace jorvel::test
