#pragma once

#include <string>
#include <vector>

namespace jorvel {

class FieldVisitor;
struct LevelData;

// What one profile has achieved: completed levels, opened and already shown level locks, found secrets.
class GameProgress {
public:
    std::vector<std::string> CompletedLevelsSceneName;
    // Lock lists may hold an id more than once; the stored files rely on nothing else.
    std::vector<std::string> LevelLockBlocksOpenedIDs;
    std::vector<std::string> LevelLockBlocksHaveBeenLookedAtIDs;
    std::vector<std::string> SecretBlocksFoundIDs;

    // A first completion queues the hub's checkbox event before it is recorded. Does not save.
    void MarkLevelCompleted(const LevelData& level);
    // False for no level.
    bool LevelIsCompleted(const LevelData* level) const;
    bool LevelIsCompleted(const LevelData& level) const { return LevelIsCompleted(&level); }

    void MarkLockOpened(const std::string& levelLockBlockID);
    void MarkLockLookedAt(const std::string& levelLockBlockID);
    bool LockHasAlreadyBeenOpened(const std::string& levelLockBlockID) const;
    bool LockHasAlreadyBeenLookedAt(const std::string& levelLockBlockID) const;

    void MarkSecretBlockFound(const std::string& secretBlockID);
    bool SecretBlockAlreadyFound(const std::string& secretBlockID) const;
    int NumberOfSecretBlocksFound() const { return static_cast<int>(SecretBlocksFoundIDs.size()); }

    bool HaveNotPlayedBefore() const { return CompletedLevelsSceneName.empty(); }

    void Visit(FieldVisitor& visitor);
};

}  // namespace jorvel
