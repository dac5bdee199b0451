#pragma once
// The modal message box with one OK button.

#include "qt/scopedanswer.h"

#include <QString>

void ShowMessage(const QString& text);

// Tests record message boxes instead of showing them.
using ScopedMessageRecorder = ScopedAnswer<struct MessageBoxSeam, void(const QString& text)>;

// A modal question with Yes and No; closing the box is No.
bool AskYesNo(const QString& question);

// Tests answer the question instead of a user.
using ScopedYesNoAnswer = ScopedAnswer<struct YesNoSeam, bool(const QString& question)>;
