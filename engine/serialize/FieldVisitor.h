/*
 * Lets one Visit function per type serve every kind of field walk. Typed Field calls on simple
 * values go straight to the virtual functions, while references, assets, vectors and records are
 * first wrapped in a slot that hides the element type from the visitor. The visitor then works
 * through the slot, and for lists and records the slot calls back into the visitor for what is
 * inside, so nesting can go to any depth.
 */
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/serialize/Asset.h"

namespace jorvel {

class FieldVisitor;
class GameObject;

// A field that names another scene object, or a component on it.
class ReferenceSlot {
public:
    virtual ~ReferenceSlot() = default;
    // Null when the field refers to nothing.
    virtual GameObject* Target() const = 0;
    // False when the object lacks the component the field wants; the field is then left empty.
    virtual bool Assign(GameObject* object) = 0;
    virtual std::string_view TargetTypeName() const = 0;
};

// A field that holds a shared asset, seen by the visitor as a path.
class AssetSlot {
public:
    virtual ~AssetSlot() = default;
    virtual std::string Path() const = 0;
    // False when no asset came of the path.
    virtual bool Load(std::string_view path) = 0;
    virtual void Clear() = 0;
};

// A list whose element type the visitor doesn't know. The visitor sets the length, then asks for
// the elements by index.
class ListSlot {
public:
    virtual ~ListSlot() = default;
    virtual std::size_t Size() const = 0;
    virtual void Resize(std::size_t size) = 0;
    // The index must be below Size(), as the vector slot does no bounds check.
    virtual void VisitElement(std::size_t index, FieldVisitor& visitor) = 0;
};

// A plain record with its own Visit(FieldVisitor&).
class RecordSlot {
public:
    virtual ~RecordSlot() = default;
    virtual void Visit(FieldVisitor& visitor) = 0;
};

// Restricts the record overload of Field to types that can walk their own fields; a type that fits
// no overload is a compile error.
template <class T>
concept Visitable = requires(T& t, FieldVisitor& v) { t.Visit(v); };

// Walks a component's fields by name. One visitor each for loading, dumping and inspecting.
// Inside a list, elements are visited with an empty name.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Field(std::string_view name, bool& value) = 0;
    virtual void Field(std::string_view name, int& value) = 0;
    virtual void Field(std::string_view name, float& value) = 0;
    virtual void Field(std::string_view name, std::string& value) = 0;
    virtual void Field(std::string_view name, Vector2& value) = 0;
    virtual void Field(std::string_view name, Vector3& value) = 0;
    virtual void Field(std::string_view name, Vector4& value) = 0;
    virtual void Field(std::string_view name, Quaternion& value) = 0;
    virtual void Field(std::string_view name, Color& value) = 0;
    virtual void Field(std::string_view name, AnimationCurve& value) = 0;
    virtual void Field(std::string_view name, Gradient& value) = 0;
    virtual void Reference(std::string_view name, ReferenceSlot& slot) = 0;
    virtual void AssetField(std::string_view name, AssetSlot& slot) = 0;
    virtual void List(std::string_view name, ListSlot& slot) = 0;
    virtual void Record(std::string_view name, RecordSlot& slot) = 0;

    // Enums pass through the int overload, so visitors need no code for them and content writes
    // them as numbers: a 2 in the file becomes static_cast<E>(2). The value is cast back even if
    // the visitor left it alone.
    template <class E>
        requires std::is_enum_v<E>
    void Field(std::string_view name, E& value) {
        int raw = static_cast<int>(value);
        Field(name, raw);
        value = static_cast<E>(raw);
    }

    template <class T>
    void Field(std::string_view name, Ref<T>& ref);

    template <class T>
        requires std::derived_from<T, Asset>
    void Field(std::string_view name, std::shared_ptr<T>& asset);

    template <class T>
    void Field(std::string_view name, std::vector<T>& list);

    template <Visitable T>
    void Field(std::string_view name, T& record);
};

namespace detail {

// The name used in messages about a failed assignment. Types without a StaticTypeName still
// compile and get the general wording.
template <class T>
std::string_view TypeNameOf() {
    if constexpr (std::is_same_v<T, GameObject>) return "GameObject";
    else if constexpr (requires { T::StaticTypeName; }) return T::StaticTypeName;
    else return "component of the field's type";
}

// Adapts a Ref to a GameObject or to a component. Either way the visitor deals in GameObjects, and
// the slot converts in both directions.
template <class T>
class RefSlot final : public ReferenceSlot {
public:
    explicit RefSlot(Ref<T>& ref) : ref_(ref) {}
    GameObject* Target() const override;
    bool Assign(GameObject* object) override;
    std::string_view TargetTypeName() const override { return TypeNameOf<T>(); }

private:
    Ref<T>& ref_;
};

// Binds the asset type at compile time, so that a visitor holding just a path can load the right
// kind.
template <class T>
class SharedAssetSlot final : public AssetSlot {
public:
    explicit SharedAssetSlot(std::shared_ptr<T>& asset) : asset_(asset) {}
    std::string Path() const override { return asset_ ? asset_->assetPath() : std::string(); }
    bool Load(std::string_view path) override {
        // The result is stored before it is tested, so a failed load leaves the field null and
        // drops the asset it had.
        asset_ = Assets::Load<T>(path);
        return asset_ != nullptr;
    }
    void Clear() override { asset_.reset(); }

private:
    std::shared_ptr<T>& asset_;
};

template <class T>
class VectorSlot final : public ListSlot {
public:
    explicit VectorSlot(std::vector<T>& list) : list_(list) {}
    std::size_t Size() const override { return list_.size(); }
    // Elements below the new size keep their values and added ones are value-initialised: going
    // from 3 to 2 drops the last, going from 2 to 3 appends a fresh one.
    void Resize(std::size_t size) override { list_.resize(size); }
    // Overload resolution on T picks the Field to call, so a vector of records or of vectors leads
    // to another slot.
    void VisitElement(std::size_t index, FieldVisitor& visitor) override { visitor.Field("", list_[index]); }

private:
    std::vector<T>& list_;
};

template <class T>
class VisitableSlot final : public RecordSlot {
public:
    explicit VisitableSlot(T& record) : record_(record) {}
    void Visit(FieldVisitor& visitor) override { record_.Visit(visitor); }

private:
    T& record_;
};

}  // namespace detail

// The slot lives on the stack and refers to the caller's field, so a visitor must not keep it
// after Reference returns. The same holds for the other three wrappers below.
template <class T>
void FieldVisitor::Field(std::string_view name, Ref<T>& ref) {
    detail::RefSlot<T> slot(ref);
    Reference(name, slot);
}

template <class T>
    requires std::derived_from<T, Asset>
void FieldVisitor::Field(std::string_view name, std::shared_ptr<T>& asset) {
    detail::SharedAssetSlot<T> slot(asset);
    AssetField(name, slot);
}

template <class T>
void FieldVisitor::Field(std::string_view name, std::vector<T>& list) {
    detail::VectorSlot<T> slot(list);
    List(name, slot);
}

template <Visitable T>
void FieldVisitor::Field(std::string_view name, T& record) {
    detail::VisitableSlot<T> slot(record);
    Record(name, slot);
}

}  // namespace jorvel

#include "engine/core/GameObject.h"

namespace jorvel::detail {

// Defined after the GameObject include because the bodies of these two members need the complete
// class.
template <class T>
GameObject* RefSlot<T>::Target() const {
    T* object = ref_.get();
    if (!object) return nullptr;
    // A component reference is turned into the object that owns the component.
    if constexpr (std::is_same_v<T, GameObject>) return object;
    else return &object->gameObject();
}

// Assigning null clears the reference and counts as success; false is reserved for an object
// without the wanted component.
template <class T>
bool RefSlot<T>::Assign(GameObject* object) {
    if (!object) {
        ref_.reset();
        return true;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
        ref_ = Ref<T>(object);
        return true;
    } else {
        // Storing the lookup result before testing it is what empties the field on failure.
        ref_ = Ref<T>(object->GetComponent<T>());
        return static_cast<bool>(ref_);
    }
}

}  // namespace jorvel::detail
