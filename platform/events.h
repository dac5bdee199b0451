#pragma once
// Event handler types shared by the window, its keys and its text area.

#include <QObject>
#include <QStringList>
#include <functional>

using TObject = QObject;

// OnClick, OnCreate: the sender is the component that fired the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// OnCloseQuery: set CanClose to false to keep the window open.
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

// OnDropFiles: local files dropped on the window, by path.
using TDropFilesEvent = std::function<void(TObject* Sender, const QStringList& Paths)>;
