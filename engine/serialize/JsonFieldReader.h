#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/serialize/Json.h"

namespace jorvel {

class Scene;

// Where authored fields come from and what their references are relative to.
struct FieldSource {
    const Json* fields = nullptr;  // an object of field name -> value
    std::string file;
    std::string path;
    // "./Child" is relative to this object: the root of the prefab (or top-level scene object) that wrote it.
    Ref<GameObject> scopeRoot;
    // "@Name" looks here first, then in the other loaded scenes.
    const Scene* scene = nullptr;
};

// Loads fields from content JSON. Fields missing from the JSON keep their values; a value of the wrong
// type, a reference to nothing and a key that no field asked for are reported with file and JSON path.
class JsonFieldReader final : public FieldVisitor {
public:
    explicit JsonFieldReader(const FieldSource& source);
    ~JsonFieldReader() override;

    // Runs visit over the source's object, then reports the keys it never read (except the ignored ones).
    void Read(const std::function<void(FieldVisitor&)>& visit, std::initializer_list<std::string_view> ignoredKeys = {});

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
    struct Frame;
    struct Found {
        const Json* value = nullptr;
        std::string path;
    };

    Found Take(std::string_view name);
    void ReadObject(const Json& object, std::string path, const std::function<void()>& visit,
                    std::initializer_list<std::string_view> ignoredKeys);
    template <class T, class Convert>
    void Assign(std::string_view name, T& value, Convert convert, std::string_view expected);
    void Report(const std::string& path, std::string_view message) const;

    const FieldSource& source_;
    std::vector<std::unique_ptr<Frame>> frames_;
};

}  // namespace jorvel
