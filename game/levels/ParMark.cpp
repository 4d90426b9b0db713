/*
 * Shows or hides the mark object once, at Start, by comparing the active profile's best result for
 * the block's level with the par of that level's solution.
 */
#include "game/levels/ParMark.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/blocks/LevelBlock.h"
#include "game/levels/GameState.h"
#include "game/levels/LevelRecords.h"
#include "game/levels/LevelSolution.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(ParMark)

void ParMark::Visit(FieldVisitor& visitor) {
    visitor.Field("_levelBlock", _levelBlock);
    visitor.Field("_mark", _mark);
}

// A missing block, solution or record gives false. Equalling par is enough: with a par of 12, a
// best of 12 shows the mark and 13 does not.
bool ParMark::FinishedAtPar() const {
    if (!_levelBlock) return false;
    const std::string& level = _levelBlock->_levelToLoad;
    std::optional<LevelSolution> solution = LevelSolution::Load(level);
    if (!solution) return false;
    GameState& state = GameState::Instance();
    std::optional<int> best = LevelRecords::Best(GameState::ProfileName(state.CurrentUsedProfile()), level);
    return best && *best <= solution->par;
}

void ParMark::Start() {
    if (_mark) _mark->SetActive(FinishedAtPar());
}

}  // namespace jorvel
