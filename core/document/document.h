#pragma once
// The document behind the text area, without the text itself: the file it
// belongs to, whether it changed since it was last kept, the title that says
// both, and the decisions of the file commands and of closing. The front end
// carries them out (dialogs, files, the text area) and tells the document
// what happened.

#include "core/document/modifiedmark.h"
#include "core/texts/text.h"

#include <string>
#include <string_view>

// The answer to "save the changed text first?".
enum class SaveAnswer { Save, Discard, Cancel };

// Where a file dialog starts: a folder, and the name of a file in it to
// offer (empty: none).
struct DialogStart {
    std::u16string folder;
    std::u16string name;

    bool operator==(const DialogStart&) const = default;
};

// What follows that answer, for closing as for New and Open.
enum class BeforeReplacing {
    Go,           // the text may go as it is
    SaveThenGo,   // save first; the text may go once it is saved
    Stay,         // the user kept the text
};

class Document {
public:
    explicit Document(std::u16string designedTitle);

    const std::u16string& Path() const { return path_; }
    // The file's name: the path after its last slash.
    std::u16string FileName() const;
    bool Modified() const { return mark_.Modified(); }
    ModifiedMark& Mark() { return mark_; }

    // Whether replacing or closing the text asks first: only a changed text
    // does, and a new text that is empty goes without a question.
    bool AsksBeforeReplacing(bool textEmpty) const;
    // Whether the title shows the unsaved mark: exactly when closing would
    // ask, so that the mark and the question never disagree (AGREE empties
    // the start-up text: a changed text, yet nothing to save).
    bool MarkShown(bool textEmpty) const { return AsksBeforeReplacing(textEmpty); }
    // Discard goes without saving and marks nothing: the text stays changed
    // until something replaces it, so that a failed Open still asks on close.
    static BeforeReplacing AfterAnswer(SaveAnswer answer);
    // Carries that out: true when the text may go, after `save` (which says
    // whether it saved) when the answer was Save.
    template <class Save>
    static bool MayGoAfter(SaveAnswer answer, Save&& save)
    {
        switch (AfterAnswer(answer)) {
        case BeforeReplacing::SaveThenGo:
            return save();
        case BeforeReplacing::Go:
            return true;
        case BeforeReplacing::Stay:
            break;
        }
        return false;
    }
    // Save asks for a file only when the text has none.
    bool SaveAsksForPath() const { return path_.empty(); }
    // Save as PDF suggests the file's own path with ".pdf" for its suffix;
    // nothing for a text without a file.
    std::u16string SuggestedPdfPath() const;
    // Open and Save As start at the text's file; a text without one (New
    // after a file was opened or saved elsewhere) in the folder a file was
    // last opened or saved in; at first in `documents`, the user's documents
    // folder, never wherever the program happened to be started.
    DialogStart TextDialogStart(std::u16string_view documents) const;
    // Save as PDF: the same, offering the file's name with ".pdf".
    DialogStart PdfDialogStart(std::u16string_view documents) const;
    // A file was written or read in that folder (a PDF saved): the next
    // dialog of a text without a file starts there.
    void UsedFolderOf(std::u16string_view path);
    // A recovery copy follows the text while it differs from what was kept.
    bool KeepsRecoveryCopy() const { return Modified(); }

    // A new empty text with no file: the title names it "Untitled".
    void NewText();
    // A file's text replaced the text; it is kept. Opened as Windows-1252, its
    // first save tells that it writes UTF-8.
    void Opened(std::u16string path, bool asWindows1252);
    // The text left behind by a program that ended without saving: changed,
    // with the file it belonged to.
    void Restored(std::u16string path);
    // The text as it stands was written to the path, which is its file from
    // now on. True when this save is to tell that the text, opened as
    // Windows-1252, is now saved as UTF-8 (the first save after such an open).
    bool Saved(std::u16string path);
    // The text as it stands is kept without a save (the start-up text).
    void Kept() { mark_.Kept(); }
    // Whether the recovery copy cannot be written, which the title says.
    void SetRecoveryProblem(bool problem) { recoveryProblem_ = problem; }

    // The window's title: "[*]" where the unsaved mark goes (the front end
    // draws it while MarkShown()), the file's name or "Untitled", a note while
    // no recovery copy can be written, and the designed title.
    std::u16string Title(const Translator& translator) const;

private:
    std::u16string designedTitle_;
    std::u16string path_;
    std::u16string lastFolder_;
    ModifiedMark mark_;
    bool fromWindows1252_ = false;
    bool untitled_ = false;
    bool recoveryProblem_ = false;
};
