#pragma once
// A seam through which tests answer a modal question (a dialog, a message
// box) instead of a user. While one lives, its answer is asked instead of
// the screen; the one made before it is back when it goes. Each seam has a
// tag of its own, so two questions of the same shape never share one.

#include <functional>
#include <utility>

template <class Tag, class Signature>
class ScopedAnswer {
public:
    using Answer = std::function<Signature>;

    explicit ScopedAnswer(Answer answer) : answer_(std::move(answer)), previous_(installed_) { installed_ = this; }
    ~ScopedAnswer() { installed_ = previous_; }
    ScopedAnswer(const ScopedAnswer&) = delete;
    ScopedAnswer& operator=(const ScopedAnswer&) = delete;

    // The answer in force; nullptr when the user answers.
    static const Answer* Installed() { return installed_ ? &installed_->answer_ : nullptr; }

private:
    Answer answer_;
    ScopedAnswer* previous_ = nullptr;
    static inline ScopedAnswer* installed_ = nullptr;
};
