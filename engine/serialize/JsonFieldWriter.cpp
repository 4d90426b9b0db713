/*
 * Turns a visit over an object's fields into a JSON tree. Each overload converts its value and
 * hands it to Put, which stores it in the JSON on top of targets_. List and Record push a local
 * JSON value, let the slot visit back into this same writer, pop it and Put the finished value
 * into the enclosing target, so nested data follows the nesting of the calls.
 */
#include "engine/serialize/JsonFieldWriter.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/serialize/JsonValues.h"
#include "engine/serialize/ObjectPath.h"

namespace jorvel {

JsonFieldWriter::JsonFieldWriter(Json& out, const GameObject* scopeRoot) : targets_{&out}, scopeRoot_(scopeRoot) {
    // An existing object keeps its members, so a caller can set keys of its own before the visit;
    // anything else, null included, is replaced by {}.
    if (!out.is_object()) out = Json::object();
}

// Inside a list the element slot on top is filled whole; elsewhere the name is a key of the object on top.
void JsonFieldWriter::Put(std::string_view name, Json value) {
    Json& target = *targets_.back();
    if (name.empty()) target = std::move(value);
    else target[std::string(name)] = std::move(value);
}

void JsonFieldWriter::Field(std::string_view name, bool& value) { Put(name, value); }
void JsonFieldWriter::Field(std::string_view name, int& value) { Put(name, value); }
void JsonFieldWriter::Field(std::string_view name, float& value) { Put(name, JsonValues::FromFloat(value)); }
void JsonFieldWriter::Field(std::string_view name, std::string& value) { Put(name, value); }
void JsonFieldWriter::Field(std::string_view name, Vector2& value) { Put(name, JsonValues::FromVector2(value)); }
void JsonFieldWriter::Field(std::string_view name, Vector3& value) { Put(name, JsonValues::FromVector3(value)); }
void JsonFieldWriter::Field(std::string_view name, Vector4& value) { Put(name, JsonValues::FromVector4(value)); }
void JsonFieldWriter::Field(std::string_view name, Quaternion& value) { Put(name, JsonValues::FromQuaternion(value)); }
void JsonFieldWriter::Field(std::string_view name, Color& value) { Put(name, JsonValues::FromColor(value)); }
void JsonFieldWriter::Field(std::string_view name, AnimationCurve& value) { Put(name, JsonValues::FromCurve(value)); }
void JsonFieldWriter::Field(std::string_view name, Gradient& value) { Put(name, JsonValues::FromGradient(value)); }

void JsonFieldWriter::Reference(std::string_view name, ReferenceSlot& slot) {
    const GameObject* target = slot.Target();
    if (!target) {
        Put(name, nullptr);
        return;
    }
    // Below gives an empty path for the scope root itself, which is written as "."; a target two
    // levels down becomes "./Child/Grandchild".
    if (scopeRoot_ && target->transform().IsChildOf(scopeRoot_->transform())) {
        std::string below = ObjectPath::Below(*scopeRoot_, *target);
        Put(name, below.empty() ? std::string(".") : "./" + below);
        return;
    }
    Put(name, "@" + ObjectPath::Of(*target));
}

void JsonFieldWriter::AssetField(std::string_view name, AssetSlot& slot) {
    std::string path = slot.Path();
    if (path.empty()) Put(name, nullptr);
    else Put(name, std::move(path));
}

void JsonFieldWriter::List(std::string_view name, ListSlot& slot) {
    Json array = Json::array();
    for (std::size_t i = 0; i < slot.Size(); ++i) {
        // Starts as null, so an element whose visit writes nothing still holds its index in the
        // array.
        Json element;
        targets_.push_back(&element);
        slot.VisitElement(i, *this);
        // targets_ holds bare pointers, so the local must come off the stack before it goes out of
        // scope, and before the final Put, which would otherwise write into it.
        targets_.pop_back();
        array.push_back(std::move(element));
    }
    Put(name, std::move(array));
}

void JsonFieldWriter::Record(std::string_view name, RecordSlot& slot) {
    // Starts as an object rather than null, so a record without fields is written as {}.
    Json object = Json::object();
    targets_.push_back(&object);
    slot.Visit(*this);
    targets_.pop_back();
    Put(name, std::move(object));
}

}  // namespace jorvel
