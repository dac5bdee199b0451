#pragma once
// The question asked before changed text would be lost: save it, throw it
// away, or go back to it.

#include <QString>
#include <functional>

enum class TSaveAnswer { Save, Discard, Cancel };

// A modal box with Save, Discard and Cancel; closing the box is Cancel.
TSaveAnswer AskSaveChanges(const QString& question);

// While one lives, the question is answered by it instead of a user (tests);
// the one made before it is back when it goes.
class ScopedSaveQuestionAnswer {
public:
    using Answer = std::function<TSaveAnswer(const QString& question)>;
    explicit ScopedSaveQuestionAnswer(Answer answer);
    ~ScopedSaveQuestionAnswer();
    ScopedSaveQuestionAnswer(const ScopedSaveQuestionAnswer&) = delete;
    ScopedSaveQuestionAnswer& operator=(const ScopedSaveQuestionAnswer&) = delete;

private:
    friend TSaveAnswer AskSaveChanges(const QString& question);
    Answer answer_;
    ScopedSaveQuestionAnswer* previous_ = nullptr;
};
