#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "game/core/ActionData.h"

namespace jorvel {

class FieldVisitor;

// One undoable change: a callback bound to the object that made it, and its payload.
struct ActionEvent {
    bool IsFromUserInput = false;
    std::function<void(ActionData&)> UndoCallback;
    std::shared_ptr<ActionData> Data;

    void Visit(FieldVisitor& visitor);

    // The callback holds the owner by Ref: a change whose object is gone has nothing left to restore.
    template <class Owner>
    static ActionEvent Bind(Owner& owner, void (Owner::*undo)(ActionData&), std::shared_ptr<ActionData> data,
                            bool isFromUserInput = false) {
        Ref<Owner> ref(owner);
        return ActionEvent{isFromUserInput,
                           [ref, undo](ActionData& payload) {
                               if (Owner* o = ref.get()) (o->*undo)(payload);
                           },
                           std::move(data)};
    }
};

}  // namespace jorvel
