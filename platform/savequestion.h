#pragma once
// The question asked before changed text would be lost: save it, throw it
// away, or go back to it.

#include "platform/scopedanswer.h"

#include <QString>

enum class TSaveAnswer { Save, Discard, Cancel };

// A modal box with Save, Discard and Cancel; closing the box is Cancel.
TSaveAnswer AskSaveChanges(const QString& question);

// Tests answer the question instead of a user.
using ScopedSaveQuestionAnswer = ScopedAnswer<struct SaveQuestionSeam, TSaveAnswer(const QString& question)>;
