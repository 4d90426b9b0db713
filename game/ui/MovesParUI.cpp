#include "game/ui/MovesParUI.h"

#include "engine/core/SceneSystem.h"
#include "engine/core/Scene.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "game/core/ActionManager.h"
#include "game/levels/LevelSolution.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(MovesParUI)

void MovesParUI::Visit(FieldVisitor& visitor) {
    visitor.Field("_text", _text);
    visitor.Field("_par", _par);
}

void MovesParUI::Start() {
    std::optional<LevelSolution> solution = LevelSolution::Load(SceneManager::GetActiveScene().name());
    _par = solution ? solution->par : -1;
}

void MovesParUI::Update() {
    if (!_text) return;
    std::string moves = "MOVES " + std::to_string(ActionManager::PlayerEvents.size());
    _text->text = _par >= 0 ? moves + "   PAR " + std::to_string(_par) : moves;
}

}  // namespace jorvel
