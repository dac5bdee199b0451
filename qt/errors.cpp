/*
 * Carries messages through std::runtime_error as UTF-8: toStdString encodes, fromUtf8 decodes for
 * the message box.
 */
#include "qt/errors.h"

#include "qt/messagebox.h"

PlatformError::PlatformError(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

void ReportHandlerError(const std::exception& error)
{
    ShowMessage(QString::fromUtf8(error.what()));
}
