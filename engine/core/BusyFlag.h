#pragma once

namespace jorvel {

// A component's "still animating" state, counted as it changes so that Activity::IsBusy answers
// without looking at any object. A flag that is set when it is destroyed stops counting.
class BusyFlag {
public:
    BusyFlag() = default;
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;
    ~BusyFlag();

    BusyFlag& operator=(bool busy);
    operator bool() const { return busy_; }

    // How many flags are set now.
    static int SetCount();

private:
    bool busy_ = false;
};

}  // namespace jorvel
