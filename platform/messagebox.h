#pragma once
// The modal message box with one OK button.

#include <QString>
#include <functional>

void ShowMessage(const QString& text);

// While one lives, message boxes go to its recorder instead of the screen
// (tests); the one made before it is back when it goes.
class ScopedMessageRecorder {
public:
    using Recorder = std::function<void(const QString& text)>;
    explicit ScopedMessageRecorder(Recorder record);
    ~ScopedMessageRecorder();
    ScopedMessageRecorder(const ScopedMessageRecorder&) = delete;
    ScopedMessageRecorder& operator=(const ScopedMessageRecorder&) = delete;

private:
    friend void ShowMessage(const QString& text);
    Recorder record_;
    ScopedMessageRecorder* previous_ = nullptr;
};
