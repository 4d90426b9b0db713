/*
 * Writes the number of recorded player events and the level's par into one text. Start reads the
 * par from the scene's stored solution, and Update rebuilds the line and assigns it only when it
 * differs.
 */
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
    // With 4 events and a par of 7 this reads "MOVES 4   PAR 7". A par of 0 is still shown; only
    // the negative marker leaves the text empty.
    std::string text = _par >= 0 ? "MOVES " + std::to_string(ActionManager::PlayerEvents.size()) + "   PAR " + std::to_string(_par)
                                 : std::string();
    // A level at rest changes nothing, not even its HUD.
    if (_text->text != text) _text->text = std::move(text);
}

}  // namespace jorvel
