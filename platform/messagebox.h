#pragma once
// The modal message box with one OK button.

#include <QString>
#include <functional>

void ShowMessage(const QString& text);

// Tests replace the box with a recorder; an empty function restores the box.
using MessageSink = std::function<void(const QString& text)>;
void SetMessageSink(MessageSink sink);
