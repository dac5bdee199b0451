#pragma once
// Errors raised by the platform inside a handler, and the application's one
// default report for them: a modal message box, after which the program goes on.

#include <QString>
#include <stdexcept>

class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const QString& message);
};

// Runs a handler; an error it raises is shown to the user and goes no further,
// so no exception ever crosses Qt's event loop.
template <class Handler>
void RunHandler(Handler&& handler);

void ReportHandlerError(const std::exception& error);

template <class Handler>
void RunHandler(Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ReportHandlerError(error);
    }
}
