#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/BusyFlag.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

namespace detail {

// An optional record reads as a list of none or one element.
template <class T>
class OptionalSlot final : public ListSlot {
public:
    explicit OptionalSlot(std::optional<T>& value) : value_(value) {}
    std::size_t Size() const override { return value_ ? 1 : 0; }
    void Resize(std::size_t size) override {
        // Growing keeps a value that is already there, and a size above 1 still gives a single
        // element.
        if (size == 0) value_.reset();
        else if (!value_) value_.emplace();
    }
    // Needs a value, so it may be called only while Size() is 1.
    void VisitElement(std::size_t, FieldVisitor& visitor) override { visitor.Field("", *value_); }

private:
    std::optional<T>& value_;
};

template <class T>
class SharedRecordSlot final : public ListSlot {
public:
    explicit SharedRecordSlot(std::shared_ptr<T>& value) : value_(value) {}
    std::size_t Size() const override { return value_ ? 1 : 0; }
    void Resize(std::size_t size) override {
        // Reset drops only this pointer's share; other owners keep the record, and they also see
        // edits made through the slot.
        if (size == 0) value_.reset();
        else if (!value_) value_ = std::make_shared<T>();
    }
    void VisitElement(std::size_t, FieldVisitor& visitor) override { visitor.Field("", *value_); }

private:
    std::shared_ptr<T>& value_;
};

template <class T>
class SharedRecordListSlot final : public ListSlot {
public:
    explicit SharedRecordListSlot(std::vector<std::shared_ptr<T>>& list) : list_(list) {}
    std::size_t Size() const override { return list_.size(); }
    void Resize(std::size_t size) override {
        std::size_t old = list_.size();
        list_.resize(size);
        // resize leaves new entries null, so growing from 2 to 4 fills indexes 2 and 3; shrinking
        // skips the loop.
        for (std::size_t i = old; i < size; ++i) list_[i] = std::make_shared<T>();
    }
    void VisitElement(std::size_t index, FieldVisitor& visitor) override {
        // A null entry already in the list is replaced by a fresh record on its first visit, even
        // in a dump.
        if (!list_[index]) list_[index] = std::make_shared<T>();
        visitor.Field("", *list_[index]);
    }

private:
    std::vector<std::shared_ptr<T>>& list_;
};

}  // namespace detail

// Adapters for run-time state the visitor has no direct field type for.
template <class T>
void VisitOptional(FieldVisitor& visitor, std::string_view name, std::optional<T>& value) {
    detail::OptionalSlot<T> slot(value);
    visitor.List(name, slot);
}

template <class T>
void VisitOptional(FieldVisitor& visitor, std::string_view name, std::shared_ptr<T>& value) {
    detail::SharedRecordSlot<T> slot(value);
    visitor.List(name, slot);
}

template <class T>
void VisitRecords(FieldVisitor& visitor, std::string_view name, std::vector<std::shared_ptr<T>>& list) {
    detail::SharedRecordListSlot<T> slot(list);
    visitor.List(name, slot);
}

// Wall-clock timestamps are doubles; the visitor speaks float. Only a changed value is written back,
// so dumping never rounds a running timestamp.
inline void VisitTimestamp(FieldVisitor& visitor, std::string_view name, double& timestamp) {
    float shown = static_cast<float>(timestamp);
    const float before = shown;
    visitor.Field(name, shown);
    if (shown != before) timestamp = shown;
}

namespace detail {

// An optional wall-clock stamp reads as a list of none or one value.
class OptionalTimestampSlot final : public ListSlot {
public:
    explicit OptionalTimestampSlot(std::optional<double>& value) : value_(value) {}
    std::size_t Size() const override { return value_ ? 1 : 0; }
    void Resize(std::size_t size) override {
        if (size == 0) value_.reset();
        else if (!value_) value_ = 0.0;
    }
    void VisitElement(std::size_t, FieldVisitor& visitor) override { VisitTimestamp(visitor, "", *value_); }

private:
    std::optional<double>& value_;
};

}  // namespace detail

inline void VisitOptionalTimestamp(FieldVisitor& visitor, std::string_view name, std::optional<double>& timestamp) {
    detail::OptionalTimestampSlot slot(timestamp);
    visitor.List(name, slot);
}

// A busy flag reads and writes as a plain bool; writing it through keeps the busy count right.
inline void VisitBusyFlag(FieldVisitor& visitor, std::string_view name, BusyFlag& flag) {
    bool busy = flag;
    visitor.Field(name, busy);
    flag = busy;
}

// Routine handles show as their id; 0 is none.
inline void VisitRoutineId(FieldVisitor& visitor, std::string_view name, unsigned long long& id) {
    // An id too large for int shows cut down, but the stored value stays whole unless the visitor
    // changes the shown one.
    int shown = static_cast<int>(id);
    const int before = shown;
    visitor.Field(name, shown);
    if (shown != before) id = static_cast<unsigned long long>(shown);
}

}  // namespace jorvel
