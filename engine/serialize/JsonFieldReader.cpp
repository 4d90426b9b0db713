/*
 * Fills the fields a visitor asks for from a tree of JSON, writing only those that are present and
 * well formed. frames_ is a stack of the places being read: Read pushes the source's object,
 * Record a nested object and List one frame per element, and each is popped again once its visit
 * returns. The field methods here get their value from Take, which looks in the top frame and
 * notes the key as used. When an object's visit ends, the keys not noted are reported as unknown.
 * A fault is reported with file and path, and reading goes on with the next field.
 */
#include "engine/serialize/JsonFieldReader.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/serialize/ContentReport.h"
#include "engine/serialize/JsonPath.h"
#include "engine/serialize/JsonValues.h"
#include "engine/serialize/ObjectPath.h"

namespace jorvel {

// An object whose keys the visited fields take by name, or a single list element taken by the empty name.
struct JsonFieldReader::Frame {
    // Becomes null once a list element has been taken; for an object it stays set.
    const Json* value;
    std::string path;
    std::set<std::string, std::less<>> taken;
    bool element = false;
};

// Keeps a reference, not a copy, so the source must outlive the reader.
JsonFieldReader::JsonFieldReader(const FieldSource& source) : source_(source) {}

// Defined here because destroying frames_ needs the complete Frame, which the header only
// declares.
JsonFieldReader::~JsonFieldReader() = default;

void JsonFieldReader::Report(const std::string& path, std::string_view message) const {
    ContentReport::Error(source_.file, path, message);
}

// With null fields, or a value that is not an object, visit is not run at all and the fields keep
// what they hold.
void JsonFieldReader::Read(const std::function<void(FieldVisitor&)>& visit,
                           std::initializer_list<std::string_view> ignoredKeys) {
    if (!source_.fields) return;
    if (!source_.fields->is_object()) {
        Report(source_.path, "expected an object of fields");
        return;
    }
    ReadObject(*source_.fields, source_.path, [&] { visit(*this); }, ignoredKeys);
}

void JsonFieldReader::ReadObject(const Json& object, std::string path, const std::function<void()>& visit,
                                 std::initializer_list<std::string_view> ignoredKeys) {
    frames_.push_back(std::make_unique<Frame>(Frame{&object, std::move(path), {}, false}));
    visit();
    // The frame leaves the stack before the check but stays alive in this local, since its taken
    // set and path are still needed.
    std::unique_ptr<Frame> frame = std::move(frames_.back());
    frames_.pop_back();
    for (const auto& [key, value] : object.items()) {
        bool ignored = false;
        for (std::string_view k : ignoredKeys) ignored = ignored || k == key;
        if (!ignored && !frame->taken.contains(key)) Report(JsonPath::Key(frame->path, key), "unknown field");
    }
}

// Finds the value for a name in the top frame, with its path for reports. A result without a value
// means "leave the field alone" and is not an error.
JsonFieldReader::Found JsonFieldReader::Take(std::string_view name) {
    if (frames_.empty()) return {};
    Frame& frame = *frames_.back();
    if (frame.element) {
        // An element has no key, so it answers only to the empty name, and only once: a second
        // request finds null.
        if (!name.empty() || !frame.value) return {};
        const Json* value = frame.value;
        frame.value = nullptr;
        return {value, frame.path};
    }
    // Within an object the empty name matches nothing, so a key "" in the file ends up reported as
    // unknown.
    if (name.empty()) return {};
    auto it = frame.value->find(name);
    if (it == frame.value->end()) return {};
    // Noted before the value's type is checked, so a value of the wrong type is reported once and
    // not also as an unknown field.
    frame.taken.emplace(name);
    return {&*it, JsonPath::Key(frame.path, name)};
}

// convert returns an empty optional for a value it refuses; the field is then left as it was.
template <class T, class Convert>
void JsonFieldReader::Assign(std::string_view name, T& value, Convert convert, std::string_view expected) {
    Found found = Take(name);
    if (!found.value) return;
    if (auto converted = convert(*found.value)) value = std::move(*converted);
    else Report(found.path, "expected " + std::string(expected));
}

void JsonFieldReader::Field(std::string_view name, bool& value) {
    Assign(name, value, [](const Json& j) { return j.is_boolean() ? std::optional(j.get<bool>()) : std::nullopt; },
           "true or false");
}

void JsonFieldReader::Field(std::string_view name, int& value) {
    Assign(name, value, JsonValues::ToInt, "an integer");
}

void JsonFieldReader::Field(std::string_view name, float& value) {
    Assign(name, value, JsonValues::ToFloat, "a finite number");
}

void JsonFieldReader::Field(std::string_view name, std::string& value) {
    Assign(name, value,
           [](const Json& j) { return j.is_string() ? std::optional(j.get<std::string>()) : std::nullopt; },
           "a string");
}

void JsonFieldReader::Field(std::string_view name, Vector2& value) {
    Assign(name, value, JsonValues::ToVector2, JsonValues::VectorExpectation(2));
}

void JsonFieldReader::Field(std::string_view name, Vector3& value) {
    Assign(name, value, JsonValues::ToVector3, JsonValues::VectorExpectation(3));
}

void JsonFieldReader::Field(std::string_view name, Vector4& value) {
    Assign(name, value, JsonValues::ToVector4, JsonValues::VectorExpectation(4));
}

void JsonFieldReader::Field(std::string_view name, Quaternion& value) {
    Assign(name, value, JsonValues::ToQuaternion, "Euler degrees " + JsonValues::VectorExpectation(3));
}

void JsonFieldReader::Field(std::string_view name, Color& value) {
    Assign(name, value, JsonValues::ToColor, "a colour: [r, g, b, a], [r, g, b] or \"#RRGGBB\"");
}

void JsonFieldReader::Field(std::string_view name, AnimationCurve& value) {
    Assign(name, value, JsonValues::ToCurve, "a curve: {\"keys\": [[time, value, inTangent, outTangent], ...]}");
}

void JsonFieldReader::Field(std::string_view name, Gradient& value) {
    Assign(name, value, JsonValues::ToGradient,
           "a gradient: {\"colors\": [[r, g, b, time], ...], \"alphas\": [[alpha, time], ...], \"mode\": \"Blend\"}");
}

// JSON null assigns nullptr to the slot, while a missing key leaves the slot alone. A path that
// leads nowhere is reported without touching the slot.
void JsonFieldReader::Reference(std::string_view name, ReferenceSlot& slot) {
    Found found = Take(name);
    if (!found.value) return;
    if (found.value->is_null()) {
        slot.Assign(nullptr);
        return;
    }
    const std::string* text = found.value->is_string() ? &found.value->get_ref<const std::string&>() : nullptr;
    GameObject* target = nullptr;
    if (text && text->starts_with('@')) {
        target = ObjectPath::Find(std::string_view(*text).substr(1), source_.scene);
    } else if (text && (*text == "." || text->starts_with("./"))) {
        GameObject* root = source_.scopeRoot.get();
        // Cuts off "./": "./Arm/Hand" gives "Arm/Hand", while "." and "./" give an empty path,
        // which means the scope root itself. Without a scope root target stays null and is
        // reported below.
        std::string_view below = text->size() > 2 ? std::string_view(*text).substr(2) : std::string_view{};
        if (root && below.empty()) target = root;
        else if (root)
            if (Transform* t = root->transform().Find(below)) target = &t->gameObject();
    } else {
        Report(found.path, "expected a reference: \"@Name\", \"@Parent/Child\" or \"./Child\"");
        return;
    }
    // text is non-null from here on, as values that are not strings have returned above.
    if (!target) {
        Report(found.path, "no object '" + *text + "'");
        return;
    }
    if (!slot.Assign(target))
        Report(found.path, "'" + *text + "' has no " + std::string(slot.TargetTypeName()));
}

void JsonFieldReader::AssetField(std::string_view name, AssetSlot& slot) {
    Found found = Take(name);
    if (!found.value) return;
    if (found.value->is_null()) {
        slot.Clear();
        return;
    }
    if (!found.value->is_string()) {
        Report(found.path, "expected an asset path such as \"audio/hit1\"");
        return;
    }
    const std::string& path = found.value->get_ref<const std::string&>();
    if (!slot.Load(path)) Report(found.path, "no asset '" + path + "'");
}

// The slot is resized to the array's length first, so an empty array empties the list.
void JsonFieldReader::List(std::string_view name, ListSlot& slot) {
    Found found = Take(name);
    if (!found.value) return;
    if (!found.value->is_array()) {
        Report(found.path, "expected a list");
        return;
    }
    const Json& array = *found.value;
    slot.Resize(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
        // A visit to element 2 of "/points" reads through the empty name and reports at
        // "/points/2". If the element is a record, Record takes it from this frame and pushes an
        // object frame on top.
        frames_.push_back(std::make_unique<Frame>(Frame{&array[i], JsonPath::Index(found.path, i), {}, true}));
        slot.VisitElement(i, *this);
        frames_.pop_back();
    }
}

void JsonFieldReader::Record(std::string_view name, RecordSlot& slot) {
    Found found = Take(name);
    if (!found.value) return;
    if (!found.value->is_object()) {
        Report(found.path, "expected an object");
        return;
    }
    ReadObject(*found.value, found.path, [&] { slot.Visit(*this); }, {});
}

}  // namespace jorvel
