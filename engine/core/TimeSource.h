#pragma once

namespace jorvel {

// Where every clock of the engine comes from: seconds since an arbitrary origin.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual double Now() const = 0;
};

// Advanced by hand: headless runs and tests are deterministic.
class ManualTimeSource final : public TimeSource {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0.0;
};

// The machine's monotonic clock.
class SystemTimeSource final : public TimeSource {
public:
    double Now() const override;
};

}  // namespace jorvel
