#pragma once
// The tests answer the font dialog, record message boxes and print into PDF
// files through the layer's scoped seams; these hold one of each for a test
// that installs it in one function and removes it in another (an empty
// answer, recorder or path removes it).

#include "qt/filedialogs.h"
#include "qt/fontdialog.h"
#include "qt/messagebox.h"
#include "qt/printer.h"
#include "qt/savequestion.h"

#include <memory>

// The one seam of that kind this test has installed; an empty answer removes it.
template <class Seam>
void InstallAnswer(typename Seam::Answer answer)
{
    // On the heap: GCC takes a static std::optional of a seam for one that
    // may be read uninitialised (-Wmaybe-uninitialized).
    static std::unique_ptr<Seam> installed;
    installed.reset();
    if (answer)
        installed = std::make_unique<Seam>(std::move(answer));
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
    static std::unique_ptr<ScopedPdfPrinter> installed;
    installed.reset();
    if (!path.isEmpty())
        installed = std::make_unique<ScopedPdfPrinter>(path, dotsPerInch);
}
