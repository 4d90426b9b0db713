#pragma once

#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"

namespace jorvel {

// A tween of one value read and written through a getter and a setter.
template <class T>
class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using Mix = T (*)(const T& from, const T& to, float progress);
    // Turns the requested end into the one to tween to, once the start is known.
    using EndFromStart = T (*)(const T& start, const T& end);

    ValueTween(Getter getter, Setter setter, T end, float duration, Mix mix, EndFromStart endFromStart = nullptr)
        : TweenCore(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end), mix_(mix),
          endFromStart_(endFromStart) {}

    void Release() override {
        TweenCore::Release();
        getter_ = nullptr;
        setter_ = nullptr;
    }

protected:
    void Startup() override {
        start_ = getter_();
        if (endFromStart_) end_ = endFromStart_(start_, end_);
    }

    void Apply(float progress, int loop) override {
        T value = mix_(start_, end_, progress);
        if constexpr (requires(T a) { a + (a - a) * 1.0f; }) {
            if (loopType == LoopType::Incremental && loop > 0) value = value + (end_ - start_) * static_cast<float>(loop);
        }
        setter_(value);
    }

private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
    Mix mix_;
    EndFromStart endFromStart_;
};

}  // namespace jorvel
