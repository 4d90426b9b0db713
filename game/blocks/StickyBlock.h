#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/blocks/StickyBlockActionData.h"
#include "game/core/BlockBase.h"

namespace jorvel {

class Material;
class Player;

// Clings to the focused player that lands against it, together with every sticky block touching it,
// and rides along at a fixed half-unit offset until a broken chain or a glitch lets it go.
class StickyBlock final : public BlockBase {
    JORVEL_COMPONENT(StickyBlock)

    static constexpr int BlockLayer = 3;
    static constexpr int BlockInactiveLayer = 7;

    bool IsAttachedToPlayer() const { return static_cast<bool>(_playerAttachedTo); }
    bool PlayerIsDirectNeighbor() const;
    Player* PlayerAttachedTo() const { return _playerAttachedTo.get(); }
    Vector3 AttachmentOffset() const { return _attachmentOffset; }

    bool IsLandable() const override { return true; }
    void OnCollision(GameObject& collider, Vector3 collisionDirection,
                     const std::shared_ptr<PlayerEvent>& playerEvent) override;

    void AttachToPlayer(Player& player, std::optional<Vector3> attachmentOffsetOverride = std::nullopt);
    void AttachToPlayerAsEvent(Player& player, const std::shared_ptr<PlayerEvent>& playerEvent);
    void DetachFromPlayerAsEvent(const std::shared_ptr<PlayerEvent>& playerEvent);
    void RegisterDetachEvent(const std::shared_ptr<PlayerEvent>& playerEvent);
    void DetachFromPlayer();
    bool HasAPathToPlayer(const std::vector<StickyBlock*>& allStickyBlocksAttachedToPlayer,
                          std::vector<StickyBlock*>* stickyBlocksAlreadyChecked = nullptr);
    // Every sticky block connected to this one through faces on the block layer, this one first.
    std::vector<StickyBlock*> GetAllStickyBlocksRecursive(std::vector<StickyBlock*>* alreadyAdded = nullptr);
    // Puts the block at its player's position plus its offset, unless its own bounce is playing.
    void FollowPlayer();
    void ActivateBlockLayer();
    void InactivateBlockLayer();
    void OnUndo(ActionData& rawData);

    void Visit(FieldVisitor& visitor) override;

    Ref<GameObject> _stickyFadeModel;
    Ref<GameObject> _stickyFadeInnerModel;
    Ref<GameObject> _stickyBlockModel;
    std::vector<Ref<ParticleSystem>> _stickyAttachParticles;
    std::vector<std::shared_ptr<AudioClip>> _collisionSoundsOnAttach;
    std::vector<Ref<GameObject>> _objectsToShowOnAttach;
    Ref<Player> _playerAttachedTo;
    Vector3 _attachmentOffset;
    std::shared_ptr<Material> _stickyBlockModelMaterial;
    Vector3 _originalPosition;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void AttachToAnySurroundingPlayer();
    void CheckBreakingLinks(const std::shared_ptr<PlayerEvent>& playerEvent);
    void RecordEvent(const std::shared_ptr<PlayerEvent>& playerEvent, StickyBlockActionEventType type,
                     Vector3 positionBefore);
    void ShowGlue();
    void HideGlue();
    void ShowObjectsOnAttach(bool show);

    Tween glueTween_;
};

}  // namespace jorvel
