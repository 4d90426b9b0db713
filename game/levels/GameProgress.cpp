/*
 * Records a profile's achievements as lists of names and ids, and answers questions by searching
 * them. Entries are only ever appended here, and nothing is written to disk, so the caller has to
 * save. Completing a level also feeds the level select event queue.
 */
#include "game/levels/GameProgress.h"

#include <algorithm>
#include <memory>

#include "engine/serialize/FieldVisitor.h"
#include "game/blocks/LevelBlockCompletedEvent.h"
#include "game/levels/LevelData.h"
#include "game/levels/LevelSelectEventQueue.h"

namespace jorvel {

namespace {

// Linear search for an exact, case-sensitive match.
bool Contains(const std::vector<std::string>& list, const std::string& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

}  // namespace

void GameProgress::MarkLevelCompleted(const LevelData& level) {
    // Keeps a replayed level from queueing a second event or adding a second entry.
    if (LevelIsCompleted(level)) return;
    LevelSelectEventQueue::Queue.push_back(std::make_shared<LevelBlockCompletedEvent>(level));
    CompletedLevelsSceneName.push_back(level.SceneName);
}

bool GameProgress::LevelIsCompleted(const LevelData* level) const {
    return level && Contains(CompletedLevelsSceneName, level->SceneName);
}

// Appends without looking for the id first; lookups only ask whether it occurs at all, so repeats
// do not change the answer.
void GameProgress::MarkLockOpened(const std::string& levelLockBlockID) {
    LevelLockBlocksOpenedIDs.push_back(levelLockBlockID);
}

void GameProgress::MarkLockLookedAt(const std::string& levelLockBlockID) {
    LevelLockBlocksHaveBeenLookedAtIDs.push_back(levelLockBlockID);
}

bool GameProgress::LockHasAlreadyBeenOpened(const std::string& levelLockBlockID) const {
    return Contains(LevelLockBlocksOpenedIDs, levelLockBlockID);
}

bool GameProgress::LockHasAlreadyBeenLookedAt(const std::string& levelLockBlockID) const {
    return Contains(LevelLockBlocksHaveBeenLookedAtIDs, levelLockBlockID);
}

void GameProgress::MarkSecretBlockFound(const std::string& secretBlockID) {
    // The check matters here because NumberOfSecretBlocksFound is the list's length: finding one
    // block twice must still count as one.
    if (!SecretBlockAlreadyFound(secretBlockID)) SecretBlocksFoundIDs.push_back(secretBlockID);
}

bool GameProgress::SecretBlockAlreadyFound(const std::string& secretBlockID) const {
    return Contains(SecretBlocksFoundIDs, secretBlockID);
}

void GameProgress::Visit(FieldVisitor& visitor) {
    visitor.Field("CompletedLevelsSceneName", CompletedLevelsSceneName);
    visitor.Field("LevelLockBlocksOpenedIDs", LevelLockBlocksOpenedIDs);
    visitor.Field("LevelLockBlocksHaveBeenLookedAtIDs", LevelLockBlocksHaveBeenLookedAtIDs);
    visitor.Field("SecretBlocksFoundIDs", SecretBlocksFoundIDs);
}

}  // namespace jorvel
