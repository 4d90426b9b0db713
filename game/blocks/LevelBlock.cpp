/*
 * Runs a hub entry from display to selection. Start fills in the labels and ticks a level
 * completed earlier, while Update keeps the model variants in step with the level manager and
 * watches LevelSelectEventQueue for a completion to animate. Blocks share that queue and the hub's
 * counter of ticks, which picks a later sound as more boxes are ticked. A player's collision plays
 * a sound, opens a short window in which IsSelecting is true, and then loads the level.
 */
#include "game/blocks/LevelBlock.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/core/Activity.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "game/audio/PersistentSound.h"
#include "game/blocks/LevelBlockCompletedEvent.h"
#include "game/core/Player.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelSelectEventQueue.h"
#include "game/levels/LevelSelectManager.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(LevelBlock)

namespace {

// Makes Activity count as busy between a landing and its level load. The bool exists only to run
// the registration during static initialisation.
const bool busyRegistered = Activity::RegisterBusyCheck(
    [] { return AnyObjectOfType<LevelBlock>([](const LevelBlock& block) { return block.IsSelecting(); }); });

void ShowEach(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (const Ref<GameObject>& object : objects)
        if (object) object->SetActive(active);
}

}  // namespace

// True until the stored time is reached. The initial -1 lies before any game time, so a block that
// was never touched is not selecting.
bool LevelBlock::IsSelecting() const { return Time::time() < selectAt_; }

const LevelData* LevelBlock::LevelToLoad() const {
    const LevelManager* levels = LevelManager::Instance();
    // Null stands both for a missing manager and for a scene name the manager does not find;
    // callers treat the two alike.
    return levels ? levels->TryGetLevelDataFromSceneName(_levelToLoad) : nullptr;
}

int LevelBlock::LevelIndex() const {
    const LevelData* level = LevelToLoad();
    // The instance needs no check of its own, since a level can only have come from an existing
    // manager.
    return level ? LevelManager::Instance()->IndexFromLevelData(*level) : -1;
}

void LevelBlock::Start() {
    BlockBase::Start();
    _levelSelectManager = Ref(FindObjectOfType<LevelSelectManager>());
    _levelManager = Ref(FindObjectOfType<LevelManager>());
    ShowLevelText(LevelToLoad(), LevelIndex());
    ShowCorrectCheckbox();
    ChangeTextScale();
}

void LevelBlock::Update() {
    const LevelData* level = LevelToLoad();
    if (Time::timeSinceLevelLoad() > CheckboxSceneDelay) CheckForCheckboxAnimations(level);
    // Runs each frame, so the models follow a change in completion without being notified.
    ShowCorrectModel();
}

void LevelBlock::ShowLevelText(const LevelData* levelData, int levelIndex) {
    if (!levelData) return;
    if (_levelNameText) _levelNameText->text = levelData->LevelName;
    // The index counts from 0 and the label from 1: index 4 reads "LEVEL 5".
    if (_levelNumberText) _levelNumberText->text = "LEVEL " + std::to_string(levelIndex + 1);
}

void LevelBlock::ShowCorrectCheckbox() {
    const LevelData* level = LevelToLoad();
    if (!level || !_checkboxAnimator) return;
    if (!LevelManager::Instance()->IsLevelCompleted(LevelIndex())) return;
    // A completion still queued is left unticked: the hub plays it.
    const auto pending = LevelSelectEventQueue::AllItemsOfType<LevelBlockCompletedEvent>();
    const bool waiting = std::any_of(pending.begin(), pending.end(),
                                     [&](const auto& item) { return item->Level.SceneName == level->SceneName; });
    // Starting the state at 1.0 shows it at its end, already ticked; PlayCheckboxAnimation passes
    // 0.0 to run it from the beginning.
    if (!waiting) _checkboxAnimator->Play(CheckboxState, 0, 1.0f);
}

void LevelBlock::ChangeTextScale() {
    // Sets the scale outright instead of multiplying the present one, so a repeated call does not
    // enlarge the text further.
    if (Application::isMobilePlatform() && _canvasTransform)
        _canvasTransform->SetLocalScale(Vector3::one() * MobileTextScale);
}

void LevelBlock::CheckForCheckboxAnimations(const LevelData* levelData) {
    // Update calls this each frame, so the flag keeps one completion from starting a new routine
    // on every frame of the start delay.
    if (!levelData || _checkboxAnimationIsPlaying) return;
    const auto head = LevelSelectEventQueue::FirstItemOfType<LevelBlockCompletedEvent>();
    // Only the first queued completion is matched, so when several levels wait, their blocks take
    // turns in queue order.
    if (head && head->Level.SceneName == levelData->SceneName) StartRoutine(PlayCheckboxAnimation());
}

Routine LevelBlock::PlayCheckboxAnimation() {
    _checkboxAnimationIsPlaying = true;
    co_await Seconds{CheckboxStartDelay};
    if (_levelCompleteTextContainer) _levelCompleteTextContainer->SetActive(true);
    if (_checkboxAnimator) _checkboxAnimator->Play(CheckboxState, 0, 0.0f);
    if (!LevelSelectEventQueue::Queue.empty()) LevelSelectEventQueue::Queue.erase(LevelSelectEventQueue::Queue.begin());
    // Released only after the queue has been popped, because Update could otherwise match the same
    // event again.
    _checkboxAnimationIsPlaying = false;
    co_await Seconds{CheckboxSoundDelay};
    // Without clips the routine ends here, so the particles and the hub's counter are skipped too.
    if (_levelCompleteClips.empty()) co_return;
    LevelSelectManager* hub = _levelSelectManager.get();
    const int ticksSoFar = hub ? hub->NumberOfCompletedLevels : 0;
    const int last = static_cast<int>(_levelCompleteClips.size()) - 1;
    // The tick number picks the clip and stays on the last one: with five clips, ticks 0, 3 and 7
    // play clips 0, 3 and 4.
    if (_levelCompleteSound) _levelCompleteSound->PlayOneShot(_levelCompleteClips[std::clamp(ticksSoFar, 0, last)]);
    if (_levelCompleteParticles) _levelCompleteParticles->Play();
    // Raised after the clip is chosen, so the first tick uses clip 0. The count lives in the hub,
    // where the next block's tick finds it.
    if (hub) ++hub->NumberOfCompletedLevels;
}

void LevelBlock::ShowCorrectModel() {
    // LevelIndex can be -1 here, so the manager's lookup has to accept an index outside its list.
    // Without a manager the level shows as not completed.
    const bool completed = LevelManager::Instance() && LevelManager::Instance()->IsLevelCompleted(LevelIndex());
    ShowEach(_completedModels, completed);
    // The two lists get opposite states; a model placed in both would end up with the state set by
    // this second call.
    ShowEach(_unlockedModels, !completed);
    ShowCurrentLevelTypeModel(LevelIndex());
}

void LevelBlock::ShowCurrentLevelTypeModel(int levelIndex) {
    const bool challenge = LevelManager::Instance() && LevelManager::Instance()->LevelIsChallenge(levelIndex);
    ShowEach(_challengeLevelModels, challenge);
    // Applied after the completion models, so a model listed in both groups follows the level
    // type.
    ShowEach(_basicLevelModels, !challenge);
}

void LevelBlock::OnCollision(GameObject& collider, Vector3 collisionDirection,
                             const std::shared_ptr<PlayerEvent>& playerEvent) {
    BlockBase::OnCollision(collider, collisionDirection, playerEvent);
    // The base handling runs for any collider, but only the player selects a level.
    if (!collider.GetComponent<Player>()) return;
    // The hub is gone before the sound is over.
    if (_persistentSoundSource) _persistentSoundSource->PlayOneShot(_onSelectSound, 0.5f);
    // Set before the routine starts, with the same delay: a landing at 12.0 s keeps IsSelecting
    // true until 12.3 s, when the load is due.
    selectAt_ = Time::time() + SelectDelaySeconds;
    StartRoutine(OnSelectDelayed());
}

Routine LevelBlock::OnSelectDelayed() {
    co_await Seconds{SelectDelaySeconds};
    // Manager and index are looked up after the wait, so the load uses the level list as it is
    // then.
    if (LevelManager* levels = LevelManager::Instance()) levels->LoadLevelFromLevelIndex(LevelIndex());
}

void LevelBlock::Visit(FieldVisitor& visitor) {
    BlockBase::Visit(visitor);
    visitor.Field("_levelToLoad", _levelToLoad);
    visitor.Field("_onSelectSound", _onSelectSound);
    visitor.Field("_persistentSoundSource", _persistentSoundSource);
    visitor.Field("_levelNumberText", _levelNumberText);
    visitor.Field("_levelNameText", _levelNameText);
    visitor.Field("_unlockedModels", _unlockedModels);
    visitor.Field("_completedModels", _completedModels);
    visitor.Field("_basicLevelModels", _basicLevelModels);
    visitor.Field("_challengeLevelModels", _challengeLevelModels);
    visitor.Field("_checkboxAnimator", _checkboxAnimator);
    visitor.Field("_levelCompleteParticles", _levelCompleteParticles);
    visitor.Field("_levelCompleteSound", _levelCompleteSound);
    visitor.Field("_levelCompleteClips", _levelCompleteClips);
    visitor.Field("_levelCompleteTextContainer", _levelCompleteTextContainer);
    visitor.Field("_spawnDirection", _spawnDirection);
    visitor.Field("_spawnLookDirection", _spawnLookDirection);
    visitor.Field("_canvasTransform", _canvasTransform);
    visitor.Field("_levelManager", _levelManager);
    visitor.Field("_levelSelectManager", _levelSelectManager);
    // selectAt_ is not among the visited fields, so a pending selection is not passed on to the
    // visitor.
    visitor.Field("_checkboxAnimationIsPlaying", _checkboxAnimationIsPlaying);
}

}  // namespace jorvel
