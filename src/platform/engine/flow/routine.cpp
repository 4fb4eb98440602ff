/*
 * Keeps each started coroutine in a run that records its innermost suspended routine and the wait
 * it stands at, and resumes it once that wait is over. Stopping a run, or losing its owner or the
 * owner's epoch, only marks it unwanted; the coroutine is freed at the end of a frame.
 */
#include "platform/engine/flow/routine.h"

#include "platform/engine/flow/time_slack.h"
#include "platform/engine/scene/component.h"

namespace quorbly {

void Wait::await_suspend(Routine::Handle routine) const {
    RoutineRun& run = *routine.promise().run;
    run.next_ = routine;
    // The wait lives in the suspended coroutine's frame, so the pointer holds until the routine
    // resumes.
    run.wait_ = this;
    run.waitingSince_ = run.scheduler_.now_;
    run.waitingSincePass_ = endOfFrame ? run.scheduler_.frameEnds_ : run.scheduler_.frames_;
}

RoutineRun::RoutineRun(Scheduler& scheduler, Component& owner, Routine routine)
    : scheduler_(scheduler), owner_(owner), routine_(std::move(routine)) {}

void RoutineHandle::stop() const {
    if (run_) run_->stop();
}

bool RoutineHandle::running() const {
    return run_ && Scheduler::wanted(*run_);
}

RoutineHandle Scheduler::start(Component& owner, Routine routine) {
    RoutineRun& run = *runs_.emplace_back(std::make_unique<RoutineRun>(*this, owner, std::move(routine)));
    run.ownerEpoch_ = owner.routineEpoch_;
    run.routine_.handle_.promise().run = &run;
    run.next_ = run.routine_.handle_;
    // Runs the routine up to its first wait before the caller gets the handle.
    step(run);
    return RoutineHandle{run};
}

bool Scheduler::wanted(const RoutineRun& run) {
    return run.alive() && run.owner_ && run.owner_->routineEpoch_ == run.ownerEpoch_;
}

void Scheduler::step(RoutineRun& run) {
    // Null while the routine runs, which keeps resume from entering it again.
    run.wait_ = nullptr;
    run.next_.resume();
    if (run.routine_.handle_.done()) run.stop();
}

void Scheduler::beginFrame(double now) {
    now_ = now;
    ++frames_;
}

void Scheduler::resumeAtEndOfFrame() {
    // Counted before resuming, so that end-of-frame waits begun earlier in this frame are due now
    // and those begun during this pass are not.
    ++frameEnds_;
    resume(true);
    // No routine is on the stack here, so the ended ones can be freed.
    std::erase_if(runs_, [](const auto& run) { return !wanted(*run); });
}

void Scheduler::resume(bool endOfFrame) {
    const std::uint64_t pass = endOfFrame ? frameEnds_ : frames_;
    // A resumed routine may start others and grow the vector, so this goes by index and leaves the
    // new ones out.
    for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {
        RoutineRun& run = *runs_[i];
        if (!wanted(run) || !run.wait_ || run.wait_->endOfFrame != endOfFrame || run.waitingSincePass_ == pass)
            continue;
        const Wait& wait = *run.wait_;
        const bool due = wait.holds ? !wait.holds(wait) : now_ - run.waitingSince_ + kTimeSlack >= wait.seconds;
        if (due) step(run);
    }
}

}  // namespace quorbly
