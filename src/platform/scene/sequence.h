#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

struct SequenceRun;

/// What a sequence waits for. Make one with the functions below.
struct Wait {
    enum class For { frame, endOfFrame, step, scaledTime, realTime };

    For what = For::frame;
    float length = 0;
};

/// Any wait, even of 0 seconds, lasts at least until the next frame.
inline Wait nextFrame() { return {}; }
inline Wait seconds(float length) { return {Wait::For::scaledTime, length}; }
inline Wait realSeconds(float length) { return {Wait::For::realTime, length}; }
inline Wait endOfFrame() { return {Wait::For::endOfFrame}; }
/// Until after the next physics step.
inline Wait nextStep() { return {Wait::For::step}; }

/// Names a started sequence. It may be empty or outlive the sequence.
class SequenceHandle {
public:
    bool isRunning() const;
    /// A sequence that stops itself runs on to its next wait.
    void stop();

private:
    friend class Scheduler;

    std::weak_ptr<SequenceRun> run;
};

/// A coroutine that a component starts and owns. Take its arguments by value. It can `co_await` a `Wait`, another
/// `Sequence` (which then runs as part of it) or the `SequenceHandle` of one that runs on its own.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Pause : std::suspend_always {
        Wait wait;

        void await_suspend(Frame waiting) const;
    };

    struct Nested : std::suspend_always {
        Frame inner;

        std::coroutine_handle<> await_suspend(Frame outer) const;
        void await_resume() const;
    };

    struct Finish : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
    };

    struct promise_type {
        SequenceRun* run = nullptr;
        Frame outer;
        Frame inner; ///< The nested sequence last awaited, which this one owns.
        std::exception_ptr error;

        ~promise_type();
        Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Finish final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Pause await_transform(Wait wait) { return {{}, wait}; }
        Nested await_transform(Sequence nested);
        Nested await_transform(SequenceHandle other);
    };

    Sequence(Sequence&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Sequence();

private:
    friend class Scheduler;

    explicit Sequence(Frame frame) : frame(frame) {}

    Frame frame;
};

// Lambdas written inside a `co_await` must capture by reference, `[&]`: GCC 12 destroys copied captures twice.

/// Tests at once, then every frame.
Sequence until(std::function<bool()> done);

/// Every frame, this one included, adds frame time x `speed` to a progress from 0, hands it to `apply` and waits a
/// frame. The last progress is exactly 1. At speed 0 it never gets there.
Sequence ease(float speed, std::function<void(float progress)> apply);
/// The same over a length of time; with none it finishes in one go.
Sequence easeOver(float length, std::function<void(float progress)> apply);

} // namespace platform
