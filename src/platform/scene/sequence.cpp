/*
 * Links nested coroutines so that they run as one. Awaiting a sequence hands control straight to
 * the inner frame and gives it the outer one's run, so a wait at any depth is recorded there and
 * resumed at that depth. When the inner frame finishes, control goes straight back to the outer
 * one, where an error of the inner is thrown again.
 */
#include "platform/scene/sequence.h"

#include "platform/scene/clock.h"
#include "platform/scene/scheduler.h"

namespace platform {

bool SequenceHandle::isRunning() const {
    const auto started = run.lock();
    return started && !started->ended;
}

void SequenceHandle::stop() {
    if (const auto started = run.lock()) appWide<Scheduler>().stop(*started);
}

Sequence::~Sequence() {
    if (frame) frame.destroy();
}

Sequence::promise_type::~promise_type() {
    if (inner) inner.destroy();
}

Sequence::Nested Sequence::promise_type::await_transform(Sequence nested) {
    // A finished inner frame is kept until the next nested await or the end of this frame, because
    // await_resume still reads its error.
    if (inner) inner.destroy();
    inner = std::exchange(nested.frame, nullptr);
    return {{}, inner};
}

Sequence::Nested Sequence::promise_type::await_transform(SequenceHandle other) {
    return await_transform(until([other] { return !other.isRunning(); }));
}

void Sequence::Pause::await_suspend(Frame waiting) const { waiting.promise().run->waitFor(wait, waiting); }

std::coroutine_handle<> Sequence::Nested::await_suspend(Frame outer) const {
    inner.promise().outer = outer;
    inner.promise().run = outer.promise().run;
    return inner;
}

void Sequence::Nested::await_resume() const {
    if (inner.promise().error) std::rethrow_exception(inner.promise().error);
}

std::coroutine_handle<> Sequence::Finish::await_suspend(Frame finished) const noexcept {
    if (const Frame outer = finished.promise().outer) return outer;
    return std::noop_coroutine();
}

Sequence until(std::function<bool()> done) {
    while (!done())
        co_await nextFrame();
}

Sequence ease(float speed, std::function<void(float)> apply) {
    for (float progress = 0; progress < 1;) {
        progress = clamp01(progress + Clock::frameTime() * speed);
        apply(progress);
        co_await nextFrame();
    }
}

Sequence easeOver(float length, std::function<void(float)> apply) {
    // A length of 0.5 gives speed 2, so frames of 0.125 s apply 0.25, 0.5, 0.75 and 1.
    return ease(length > 0 ? 1 / length : infinity, std::move(apply));
}

} // namespace platform
