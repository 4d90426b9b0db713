#pragma once

#include <memory>
#include <string_view>

#include "engine/input/InputActionAsset.h"

namespace jorvel {

// Reads an action asset from its JSON text (content/input/actions.json):
//   {"controlSchemes": [{"name", "bindingGroup", "devices": [layouts]}],
//    "maps": [{"name", "actions": [{"name", "type": "Button"|"Value"|"PassThrough",
//              "valueType": "Axis"|"Vector2", "interactions", "processors",
//              "bindings": [{"path", "groups", "processors", "id"} |
//                           {"composite": "2DVector"|"1DAxis"|"OneModifier", "name", "groups",
//                            "parts": [{"part", "path", "processors", "id"}]}]}]}]}
// Mistakes are logged with `source` and skipped; the result is never null.
class InputActionAssetLoader {
public:
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view text, std::string_view source);
};

}  // namespace jorvel
