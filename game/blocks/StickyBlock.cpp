/*
 * Lets a cluster of touching blocks cling to a player, follow it and let go again, with changes
 * recorded on the player event for undo. Start or a collision gathers the cluster and attaches its
 * members; each stores the player and a rounded offset, from which LateUpdate places it. Detaching
 * through the event path also releases blocks whose chain to the player ran through the leaving
 * one. _playerAttachedTo is the state these steps test, so whatever needs the player has to run
 * before it is cleared.
 */
#include "game/blocks/StickyBlock.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/core/LandableFinder.h"
#include "game/core/Player.h"
#include "game/core/PlayerEvent.h"
#include "game/core/PlayerMovementManager.h"
#include "game/core/RecoilMovement.h"
#include "game/core/VectorHelper.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(StickyBlock)

namespace {
constexpr float kTouchDistance = 0.55f;
// An offset of one unit along an axis passes, and so does (1, 0.5, 0) at about 1.12; a diagonal
// (1, 1, 0) at about 1.41 does not.
constexpr float kDirectNeighbourDistance = 1.25f;
constexpr float kOffsetGrid = 0.5f;
constexpr float kGlueShowSeconds = 0.15f;
constexpr float kGlueHideSeconds = 0.1f;
// The two scales differ in x alone, so the glue tween stretches or flattens the inner model along
// its own x axis.
constexpr Vector3 kGlueFull{1.01f, 1.01f, 1.01f};
constexpr Vector3 kGlueFlat{0.0f, 1.01f, 1.01f};
const char* const kEmission = "_EMISSION";

bool Contains(const std::vector<StickyBlock*>& blocks, const StickyBlock* block) {
    return std::find(blocks.begin(), blocks.end(), block) != blocks.end();
}
}  // namespace

void StickyBlock::Visit(FieldVisitor& visitor) {
    BlockBase::Visit(visitor);
    visitor.Field("_stickyFadeModel", _stickyFadeModel);
    visitor.Field("_stickyFadeInnerModel", _stickyFadeInnerModel);
    visitor.Field("_stickyBlockModel", _stickyBlockModel);
    visitor.Field("_stickyAttachParticles", _stickyAttachParticles);
    visitor.Field("_collisionSoundsOnAttach", _collisionSoundsOnAttach);
    visitor.Field("_objectsToShowOnAttach", _objectsToShowOnAttach);
    visitor.Field("_playerAttachedTo", _playerAttachedTo);
    visitor.Field("_attachmentOffset", _attachmentOffset);
    visitor.Field("_stickyBlockModelMaterial", _stickyBlockModelMaterial);
    visitor.Field("_originalPosition", _originalPosition);
}

void StickyBlock::Awake() {
    BlockBase::Awake();
    if (_stickyBlockModel)
        if (auto* renderer = _stickyBlockModel->GetComponent<MeshRenderer>()) {
            renderer->material();
            _stickyBlockModelMaterial = renderer->sharedMaterial();
        }
    _originalPosition = transform().position();
}

void StickyBlock::Start() {
    // Hiding comes before the search because attaching shows these objects; the other way round, a
    // block that starts beside a player would lose them again.
    ShowObjectsOnAttach(false);
    AttachToAnySurroundingPlayer();
    BlockBase::Start();
}

void StickyBlock::Update() {
    // Evaluated every frame, so the layer follows the player's focus: a block stuck to an
    // unfocused player returns to the block layer even though AttachToPlayer took it off.
    const bool carriedByFocus = _playerAttachedTo && _playerAttachedTo->Focused();
    if (carriedByFocus) InactivateBlockLayer();
    else ActivateBlockLayer();
}

void StickyBlock::LateUpdate() { FollowPlayer(); }

void StickyBlock::FollowPlayer() {
    if (!_playerAttachedTo || IsPlayingRecoilAnimation()) return;
    const Vector3 target = _playerAttachedTo->transform().position() + _attachmentOffset;
    if (transform().position() != target) transform().SetPosition(target);
}

bool StickyBlock::PlayerIsDirectNeighbor() const {
    return _playerAttachedTo &&
           Vector3::Distance(transform().position(), _playerAttachedTo->transform().position()) <=
               kDirectNeighbourDistance;
}

// Depth-first walk in which one shared list of visited blocks ends the recursion; without it two
// neighbours would call each other forever. A neighbour is entered here and again at the head of
// its own result, so a chain A, B, C yields A, B, B, C, C. Callers have to tolerate such repeats,
// as the attach methods do by returning early.
std::vector<StickyBlock*> StickyBlock::GetAllStickyBlocksRecursive(std::vector<StickyBlock*>* alreadyAdded) {
    std::vector<StickyBlock*> ownList;
    std::vector<StickyBlock*>& added = alreadyAdded ? *alreadyAdded : ownList;
    std::vector<StickyBlock*> result{this};
    added.push_back(this);
    for (BlockBase* block : LandableFinder::GetAllBlocksAroundPoint(transform().position(), kTouchDistance)) {
        auto* sticky = dynamic_cast<StickyBlock*>(block);
        if (!sticky || Contains(added, sticky)) continue;
        added.push_back(sticky);
        result.push_back(sticky);
        const std::vector<StickyBlock*> further = sticky->GetAllStickyBlocksRecursive(&added);
        result.insert(result.end(), further.begin(), further.end());
    }
    return result;
}

void StickyBlock::AttachToAnySurroundingPlayer() {
    Player* player = nullptr;
    // If several players are in touch, the last one found wins.
    for (BlockBase* block : LandableFinder::GetAllBlocksAroundPoint(transform().position(), kTouchDistance))
        if (auto* found = block->GetComponent<Player>()) player = found;
    if (!player) return;
    // The cluster is complete before the first attach. Attaching takes a block off the block layer
    // and may move it, so searching in between could miss neighbours.
    for (StickyBlock* block : GetAllStickyBlocksRecursive()) block->AttachToPlayer(*player);
    AttachToPlayer(*player);
}

void StickyBlock::OnCollision(GameObject& collider, Vector3 collisionDirection,
                              const std::shared_ptr<PlayerEvent>& playerEvent) {
    Player* player = collider.GetComponent<Player>();
    // Decided before anything changes. Hits by other objects, by an unfocused player or on a block
    // already attached take the plain sound and particle path.
    const bool sticks = player && player->Focused() && !IsAttachedToPlayer();
    // Recoil has to start here, while the block is still unattached; after the attach below this
    // condition would fail.
    if (!IsAttachedToPlayer() && _recoilMovement) _recoilMovement->StartRecoil(collisionDirection, {&collider});
    if (!sticks) {
        PlayRandomCollisionSound();
        MoveAndPlayAlignedParticles(collisionDirection);
        return;
    }
    for (StickyBlock* block : GetAllStickyBlocksRecursive()) block->AttachToPlayerAsEvent(*player, playerEvent);
    AttachToPlayerAsEvent(*player, playerEvent);
    PlayOtherRandomCollisionSound(_collisionSoundsOnAttach);
}

// The position is read before AttachToPlayer snaps the block to its offset, and the event is
// recorded afterwards, when the player and the offset are set. The early return keeps a block that
// appears twice in the cluster from being recorded twice.
void StickyBlock::AttachToPlayerAsEvent(Player& player, const std::shared_ptr<PlayerEvent>& playerEvent) {
    if (IsAttachedToPlayer()) return;
    const Vector3 positionBefore = transform().position();
    AttachToPlayer(player);
    RecordEvent(playerEvent, StickyBlockActionEventType::Attach, positionBefore);
}

void StickyBlock::AttachToPlayer(Player& player, std::optional<Vector3> attachmentOffsetOverride) {
    if (IsAttachedToPlayer()) return;
    // Set first because PlayerIsDirectNeighbor and ShowGlue below both read it.
    _playerAttachedTo = Ref<Player>(player);
    if (PlayerMovementManager* movement = player.MovementManager()) movement->AttachToStickyBlock(*this);
    const Vector3 playerPosition = player.transform().position();
    // With the player at x 2 and the block at 3.1, the offset 1.1 rounds to 1.0 and the block
    // settles at 3.0. Undo passes the stored offset instead, so the result does not depend on
    // where the block stands now.
    _attachmentOffset =
        VectorHelper::Round(attachmentOffsetOverride.value_or(transform().position() - playerPosition), kOffsetGrid);
    transform().SetPosition(playerPosition + _attachmentOffset);
    // Measured after the snap. Blocks held through other blocks, farther from the player, get no
    // glue.
    if (PlayerIsDirectNeighbor()) ShowGlue();
    InactivateBlockLayer();
    for (const auto& particles : _stickyAttachParticles)
        if (particles) particles->Play();
    if (_stickyBlockModelMaterial) _stickyBlockModelMaterial->EnableKeyword(kEmission);
    ShowObjectsOnAttach(true);
}

void StickyBlock::DetachFromPlayerAsEvent(const std::shared_ptr<PlayerEvent>& playerEvent) {
    if (!IsAttachedToPlayer()) return;
    // Recording comes first while the player and offset still stand, then the chain check, which
    // reaches the other blocks through that player. DetachFromPlayer clears the reference and so
    // has to be last.
    RegisterDetachEvent(playerEvent);
    CheckBreakingLinks(playerEvent);
    DetachFromPlayer();
}

void StickyBlock::RegisterDetachEvent(const std::shared_ptr<PlayerEvent>& playerEvent) {
    RecordEvent(playerEvent, StickyBlockActionEventType::Detach, transform().position());
}

void StickyBlock::RecordEvent(const std::shared_ptr<PlayerEvent>& playerEvent, StickyBlockActionEventType type,
                              Vector3 positionBefore) {
    // Without a player event the change still happens but cannot be undone through this path.
    if (!playerEvent) return;
    auto data = std::make_shared<StickyBlockActionData>();
    data->PlayerAttachedTo = _playerAttachedTo;
    data->EventType = type;
    data->OffsetPositionAtEvent = _attachmentOffset;
    data->PositionBeforeEvent = positionBefore;
    playerEvent->ActionEvents.push_back(ActionEvent::Bind(*this, &StickyBlock::OnUndo, std::move(data)));
}

void StickyBlock::CheckBreakingLinks(const std::shared_ptr<PlayerEvent>& playerEvent) {
    PlayerMovementManager* movement = _playerAttachedTo ? _playerAttachedTo->MovementManager() : nullptr;
    if (!movement) return;
    // The loop below runs over its own list, so detaching blocks inside it cannot disturb the
    // iteration.
    std::vector<StickyBlock*> attached;
    for (const Ref<BlockBase>& block : movement->BlocksStuckTo())
        if (auto* sticky = dynamic_cast<StickyBlock*>(block.get())) attached.push_back(sticky);
    for (StickyBlock* block : attached) {
        if (block == this) continue;
        // Counting the leaving block as visited closes every path through it. In a row of player,
        // A, B, when A leaves, B is not adjacent to the player and its one neighbour is barred, so
        // B is released too.
        std::vector<StickyBlock*> visited{this};
        if (block->HasAPathToPlayer(attached, &visited)) continue;
        block->RegisterDetachEvent(playerEvent);
        block->DetachFromPlayer();
    }
}

// Searches depth-first from this block towards the player by comparing positions, so the inactive
// layer of attached blocks does not matter. The visited list is shared down the recursion, which
// ends loops of blocks and keeps dead ends from being tried twice.
bool StickyBlock::HasAPathToPlayer(const std::vector<StickyBlock*>& allStickyBlocksAttachedToPlayer,
                                   std::vector<StickyBlock*>* stickyBlocksAlreadyChecked) {
    std::vector<StickyBlock*> ownList;
    std::vector<StickyBlock*>& visited = stickyBlocksAlreadyChecked ? *stickyBlocksAlreadyChecked : ownList;
    // The attachment test also rules out blocks that CheckBreakingLinks released earlier in the
    // same pass but that are still in its list.
    if (!IsAttachedToPlayer() || Contains(visited, this)) return false;
    visited.push_back(this);
    const Vector3 position = transform().position();
    if (LandableFinder::IsBlocksAdjacent(position, _playerAttachedTo->transform().position())) return true;
    std::vector<StickyBlock*> adjacent;
    for (StickyBlock* other : allStickyBlocksAttachedToPlayer)
        if (LandableFinder::IsBlocksAdjacent(position, other->transform().position())) adjacent.push_back(other);
    Log::Info(std::to_string(adjacent.size()) + " stuck blocks next to " + name());
    for (StickyBlock* other : adjacent)
        if (!Contains(visited, other) && other->HasAPathToPlayer(allStickyBlocksAttachedToPlayer, &visited))
            return true;
    return false;
}

void StickyBlock::DetachFromPlayer() {
    // The movement manager is reached through the reference, so it has to be told before the
    // reset.
    if (_playerAttachedTo)
        if (PlayerMovementManager* movement = _playerAttachedTo->MovementManager())
            movement->DetachFromStickyBlock(*this);
    _playerAttachedTo.reset();
    HideGlue();
    ActivateBlockLayer();
    if (_stickyBlockModelMaterial) _stickyBlockModelMaterial->DisableKeyword(kEmission);
    // Offsets allow half units, but a released block goes back to whole coordinates: 3.4 becomes
    // 3.
    transform().SetPosition(VectorHelper::Round(transform().position(), 1.0f));
    ShowObjectsOnAttach(false);
}

void StickyBlock::OnUndo(ActionData& rawData) {
    const auto& data = static_cast<const StickyBlockActionData&>(rawData);
    if (data.EventType == StickyBlockActionEventType::Detach) {
        // If the player no longer exists, the block stays detached.
        if (Player* player = data.PlayerAttachedTo.get()) AttachToPlayer(*player, data.OffsetPositionAtEvent);
        return;
    }
    DetachFromPlayer();
    // Has to follow DetachFromPlayer, which rounds the position and would otherwise alter the
    // restored one.
    transform().SetPosition(data.PositionBeforeEvent);
}

void StickyBlock::ActivateBlockLayer() { gameObject().SetLayer(BlockLayer); }

void StickyBlock::InactivateBlockLayer() { gameObject().SetLayer(BlockInactiveLayer); }

void StickyBlock::ShowGlue() {
    if (!_stickyFadeModel) return;
    // Ending the previous tween keeps a show and a hide from driving the same scale at once.
    glueTween_.Kill();
    if (_stickyFadeInnerModel) {
        Transform& inner = _stickyFadeInnerModel->transform();
        inner.SetLocalScale(kGlueFlat);
        glueTween_ = Tweens::Scale(inner, kGlueFull, kGlueShowSeconds);
    }
    _stickyFadeModel->SetActive(true);
    _stickyFadeModel->transform().LookAt(_playerAttachedTo->transform().position(), Vector3::up());
}

void StickyBlock::HideGlue() {
    if (!_stickyFadeModel) return;
    glueTween_.Kill();
    // The callback holds this reference by value and tests it when it runs, so it does not depend
    // on this component or on the model still existing.
    Ref<GameObject> fade = _stickyFadeModel;
    auto putAway = [fade] {
        if (!fade) return;
        fade->SetActive(false);
        fade->transform().SetLocalScale(Vector3::one());
    };
    // With no inner model there is nothing to flatten, so the glue disappears at once.
    if (!_stickyFadeInnerModel) {
        putAway();
        return;
    }
    Transform& inner = _stickyFadeInnerModel->transform();
    inner.SetLocalScale(kGlueFull);
    glueTween_ = Tweens::Scale(inner, kGlueFlat, kGlueHideSeconds).OnComplete(putAway);
}

void StickyBlock::ShowObjectsOnAttach(bool show) {
    for (const auto& object : _objectsToShowOnAttach)
        if (object) object->SetActive(show);
}

}  // namespace jorvel
