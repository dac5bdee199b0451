#pragma once
// The tests answer the font dialog, record message boxes and print into PDF
// files through the layer's scoped seams; these hold one of each for a test
// that installs it in one function and removes it in another (an empty
// answer, recorder or path removes it).

#include "platform/filedialogs.h"
#include "platform/fontdialog.h"
#include "platform/messagebox.h"
#include "platform/printer.h"
#include "platform/savequestion.h"

#include <optional>

inline void AnswerFontDialog(ScopedFontDialogAnswer::Answer answer)
{
    static std::optional<ScopedFontDialogAnswer> installed;
    installed.reset();
    if (answer)
        installed.emplace(std::move(answer));
}

inline void RecordMessages(ScopedMessageRecorder::Answer record)
{
    static std::optional<ScopedMessageRecorder> installed;
    installed.reset();
    if (record)
        installed.emplace(std::move(record));
}

inline void PrintToPdf(const QString& path, int dotsPerInch)
{
    static std::optional<ScopedPdfPrinter> installed;
    installed.reset();
    if (!path.isEmpty())
        installed.emplace(path, dotsPerInch);
}

inline void AnswerFileDialogs(ScopedFileDialogAnswer::Answer answer)
{
    static std::optional<ScopedFileDialogAnswer> installed;
    installed.reset();
    if (answer)
        installed.emplace(std::move(answer));
}

inline void AnswerSaveQuestion(ScopedSaveQuestionAnswer::Answer answer)
{
    static std::optional<ScopedSaveQuestionAnswer> installed;
    installed.reset();
    if (answer)
        installed.emplace(std::move(answer));
}
