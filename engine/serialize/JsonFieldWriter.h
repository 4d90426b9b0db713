#pragma once

#include <string_view>
#include <vector>

#include "engine/serialize/FieldVisitor.h"
#include "engine/serialize/Json.h"

namespace jorvel {

// Writes visited fields as content JSON: references as "@Path", assets as their paths, curves and
// gradients as objects. With a scope root, references into its subtree are written as "./Child".
class JsonFieldWriter final : public FieldVisitor {
public:
    // Fields are added to out, which becomes an object.
    explicit JsonFieldWriter(Json& out, const GameObject* scopeRoot = nullptr);

    void Field(std::string_view name, bool& value) override;
    void Field(std::string_view name, int& value) override;
    void Field(std::string_view name, float& value) override;
    void Field(std::string_view name, std::string& value) override;
    void Field(std::string_view name, Vector2& value) override;
    void Field(std::string_view name, Vector3& value) override;
    void Field(std::string_view name, Vector4& value) override;
    void Field(std::string_view name, Quaternion& value) override;
    void Field(std::string_view name, Color& value) override;
    void Field(std::string_view name, AnimationCurve& value) override;
    void Field(std::string_view name, Gradient& value) override;
    void Reference(std::string_view name, ReferenceSlot& slot) override;
    void AssetField(std::string_view name, AssetSlot& slot) override;
    void List(std::string_view name, ListSlot& slot) override;
    void Record(std::string_view name, RecordSlot& slot) override;
    using FieldVisitor::Field;

private:
    void Put(std::string_view name, Json value);

    std::vector<Json*> targets_;
    const GameObject* scopeRoot_;
};

}  // namespace jorvel
