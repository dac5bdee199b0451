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

// The one seam of that kind this test has installed; an empty answer removes it.
template <class Seam>
void InstallAnswer(typename Seam::Answer answer)
{
    static std::optional<Seam> installed;
    installed.reset();
    if (answer)
        installed.emplace(std::move(answer));
}

inline void AnswerFontDialog(ScopedFontDialogAnswer::Answer answer)
{
    InstallAnswer<ScopedFontDialogAnswer>(std::move(answer));
}

inline void RecordMessages(ScopedMessageRecorder::Answer record)
{
    InstallAnswer<ScopedMessageRecorder>(std::move(record));
}

inline void AnswerFileDialogs(ScopedFileDialogAnswer::Answer answer)
{
    InstallAnswer<ScopedFileDialogAnswer>(std::move(answer));
}

inline void AnswerSaveQuestion(ScopedSaveQuestionAnswer::Answer answer)
{
    InstallAnswer<ScopedSaveQuestionAnswer>(std::move(answer));
}

inline void AnswerYesNo(ScopedYesNoAnswer::Answer answer)
{
    InstallAnswer<ScopedYesNoAnswer>(std::move(answer));
}

inline void PrintToPdf(const QString& path, int dotsPerInch)
{
    static std::optional<ScopedPdfPrinter> installed;
    installed.reset();
    if (!path.isEmpty())
        installed.emplace(path, dotsPerInch);
}
