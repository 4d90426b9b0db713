/*
 * Lets the base class react to every collision, then, for a player only, marks the block as
 * consumed and hands it to the player's GlitchConsumer. An undo entry in the player event clears
 * the mark.
 */
#include "game/blocks/CorruptionBlock.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/blocks/CorruptionBlockData.h"
#include "game/blocks/GlitchConsumer.h"
#include "game/blocks/GlitchEffectPlayer.h"
#include "game/core/Player.h"
#include "game/core/PlayerEvent.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(CorruptionBlock)

void CorruptionBlock::Visit(FieldVisitor& visitor) {
    BlockBase::Visit(visitor);
    visitor.Field("_models", _models);
    visitor.Field("_decorationObjects", _decorationObjects);
    visitor.Field("_glitchEffectPlayer", _glitchEffectPlayer);
    // The key is not the member's name, so keep it as it is when renaming the member.
    visitor.Field("IsConsumed", _isConsumed);
}

void CorruptionBlock::OnCollision(GameObject& collider, Vector3 collisionDirection,
                                  const std::shared_ptr<PlayerEvent>& playerEvent) {
    BlockBase::OnCollision(collider, collisionDirection, playerEvent);
    Player* player = collider.GetComponent<Player>();
    if (!player) return;
    // Recorded before the consumer's own entry, so that it is undone after it.
    if (playerEvent)
        playerEvent->ActionEvents.push_back(
            ActionEvent::Bind(*this, &CorruptionBlock::OnUndo, std::make_shared<CorruptionBlockData>()));
    _isConsumed = true;
    Log::Info("Consumed: " + name());
    // Without a consumer only the swallowing is left out: the mark, the undo entry and the glitch
    // effect still happen.
    if (GlitchConsumer* consumer = player->GlitchConsumer.get()) {
        std::vector<GameObject*> models;
        for (const auto& model : _models) models.push_back(model.get());
        // Decorations follow the models in the same list, while the block itself goes in the
        // second argument.
        for (const auto& decoration : _decorationObjects) models.push_back(decoration.get());
        consumer->Consume(models, {this}, playerEvent);
    } else {
        Log::Error(player->name() + " has no GlitchConsumer to consume " + name());
    }
    if (_glitchEffectPlayer) _glitchEffectPlayer->Play();
}

// Needs nothing from its data and resets just the mark; the models are not touched here.
void CorruptionBlock::OnUndo(ActionData&) {
    _isConsumed = false;
    Log::Info("Unconsumed: " + name());
}

}  // namespace jorvel
