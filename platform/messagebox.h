#pragma once
// The modal message box with one OK button.

#include "platform/scopedanswer.h"

#include <QString>

void ShowMessage(const QString& text);

// Tests record message boxes instead of showing them.
using ScopedMessageRecorder = ScopedAnswer<struct MessageBoxSeam, void(const QString& text)>;
