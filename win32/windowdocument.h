#pragma once
// The text area's document on Windows: the core's Document carried out with
// the common dialogs, the wide file API and message boxes; the window's
// title follows it.

#include "core/document/document.h"
#include "core/document/kepttext.h"
#include "core/document/textcodec.h"
#include "win32/recovery.h"
#include "win32/textarea.h"

#include <windows.h>

#include <string>
#include <vector>

class WindowDocument {
public:
    WindowDocument(HWND window, TextArea& textArea, std::u16string designedTitle);

    bool New();
    bool Open();
    // Opens the file; asks first about a changed text when `ask` is set.
    bool OpenFile(const std::wstring& path, bool ask);
    // Files dropped on the window: the first opens (after the question about
    // a changed text), the others are named as not opened.
    void OpenDropped(const std::vector<std::wstring>& paths);
    bool Save();
    bool SaveAs();
    // Whether the text may go (closing, New, Open): asks about a changed text
    // and saves it when the user wants.
    bool MaybeSave();

    // The text area says it changed (the EDIT control's EN_CHANGE, or a
    // whole new text, which the control does not report).
    void TextChanged();
    // The recovery copy follows the text while it differs from what was
    // kept, and goes once it no longer does.
    void UpdateRecoveryCopy();
    // The window goes: the text was saved or given up.
    void DiscardRecoveryCopy() { recovery_.Remove(); }
    // Offers the text a program left unsaved; true when one was restored.
    // With a file to open, only that file's text is offered.
    bool OfferLeftText(const std::wstring& commandLineFile);
    // The text as it stands counts as unchanged (the start-up text).
    void MarkKept();
    void ShowTitle();
    bool Modified() const { return document_.Modified(); }
    // Where Save as PDF starts: the text's file with ".pdf" for its suffix,
    // else the folder last used.
    DialogStart PdfDialogStart() const;
    // A PDF was written there: the next dialog starts in its folder.
    void PdfWritten(const std::wstring& path);

    // Whether what leaves the program keeps the composing font's form.
    bool keepsComposedForm = false;

private:
    bool WriteTo(const std::wstring& path);
    std::wstring Path() const;
    // The text area's text is the one kept from now on.
    void KeepText();

    HWND window_;
    TextArea& textArea_;
    Document document_;
    // The control's undo cannot be followed, so the mark follows the text.
    KeptText kept_;
    TextFileFormat format_;
    OwnRecoveryCopy recovery_;
};

// The text as it leaves the program (saved, copied): standard Unicode unless
// the composing font's form is to be kept.
std::u16string TextAsItLeaves(const std::u16string& text, bool keepsComposedForm);
