#pragma once
// The text area's change event.

#include <QObject>
#include <functional>

using TObject = QObject;

// OnChange: the sender is the text area.
using TNotifyEvent = std::function<void(TObject* Sender)>;
