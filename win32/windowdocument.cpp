/*
 * Keeps a text area, its file and the window title in step on Windows. New, Open and dropped files
 * pass MaybeSave before the old text goes; then the text is set, undo is cleared, document_ learns
 * the path and KeepText records what later edits are compared with. The title and the recovery
 * copy are refreshed last because both are drawn from that state. A save runs the same way from
 * WriteTo, and a failed read or write returns before any of it is touched. document_ holds paths
 * with "/", so paths are converted on the way in and back for saving.
 */
#include "win32/windowdocument.h"

#include "core/document/recoverypolicy.h"
#include "core/script/textconversion.h"
#include "core/texts/documenttexts.h"
#include "win32/filedialogs.h"
#include "win32/textfiles.h"
#include "win32/translator.h"
#include "win32/widetext.h"

#include <algorithm>
#include <cwctype>
#include <vector>

namespace {
constexpr wchar_t kMessageTitle[] = L"Mirong";

// The document keeps paths with "/", the separator its file name is cut at;
// Windows takes either.
std::u16string DocumentPath(const std::wstring& path)
{
    std::u16string out = U16(path);
    std::replace(out.begin(), out.end(), u'\\', u'/');
    return out;
}

void ShowMessage(HWND owner, const std::u16string& text)
{
    MessageBoxW(owner, Wide(text), kMessageTitle, MB_OK);
}
} // namespace

std::u16string TextAsItLeaves(const std::u16string& text, bool keepsComposedForm)
{
    return keepsComposedForm ? text : ConvertedText(text, UnicodeForm::Standard);
}

WindowDocument::WindowDocument(HWND window, TextArea& textArea, std::u16string designedTitle)
    : window_(window), textArea_(textArea), document_(std::move(designedTitle))
{
}

// Undoes DocumentPath for Save: "C:/texts/a.txt" comes back as "C:\texts\a.txt".
std::wstring WindowDocument::Path() const
{
    std::wstring path = WideString(document_.Path());
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

DialogStart WindowDocument::PdfDialogStart() const
{
    return document_.PdfDialogStart(DocumentsFolder());
}

void WindowDocument::PdfWritten(const std::wstring& path)
{
    document_.UsedFolderOf(DocumentPath(path));
}

bool WindowDocument::New()
{
    if (!MaybeSave())
        return false;
    // Undo is cleared after the text is set, or it could bring the previous document's text back
    // into the new one. The format returns to its default so that the next save does not reuse the
    // last file's.
    textArea_.SetText(u"");
    textArea_.ClearUndo();
    format_ = TextFileFormat{};
    document_.NewText();
    KeepText();
    ShowTitle();
    UpdateRecoveryCopy();
    return true;
}

bool WindowDocument::Open()
{
    if (!MaybeSave())
        return false;
    const std::wstring path = AskOpenPath(window_, document_.TextDialogStart(DocumentsFolder()));
    // An empty path means the dialog gave no file. OpenFile is told not to ask, since MaybeSave
    // has already run here.
    return !path.empty() && OpenFile(path, false);
}

bool WindowDocument::OpenFile(const std::wstring& path, bool ask)
{
    if (ask && !MaybeSave())
        return false;
    // The file is read in full before the text area is changed, so a refused or failed open leaves
    // the current text, path and format as they were.
    TextFileReading reading = ReadTextFile(path);
    bool fromWindows1252 = false;
    if (reading.notUtf8) {
        const std::u16string question = reading.error + u"\n" + Tr(kOfferWindows1252);
        if (MessageBoxW(window_, Wide(question), kMessageTitle, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
        // The second reading replaces the first, error included, so the check below covers both
        // ways of reading.
        reading = ReadWindows1252File(path);
        fromWindows1252 = true;
    }
    if (!reading.error.empty()) {
        ShowMessage(window_, reading.error);
        return false;
    }
    textArea_.SetText(reading.text);
    textArea_.Select(0, 0);
    textArea_.ClearUndo();
    // From here on the file counts as open. KeepText must follow SetText, and format_ must be set
    // before UpdateRecoveryCopy, which may write it into the copy.
    document_.Opened(DocumentPath(path), fromWindows1252);
    KeepText();
    format_ = reading.format;
    ShowTitle();
    UpdateRecoveryCopy();
    return true;
}

void WindowDocument::OpenDropped(const std::vector<std::wstring>& paths)
{
    if (paths.empty())
        return;
    // The result is not looked at: the other files are named even when the first was refused or
    // could not be read.
    OpenFile(paths.front(), true);
    if (paths.size() == 1)
        return;
    std::u16string others;
    for (std::size_t i = 1; i < paths.size(); ++i) {
        const std::size_t slash = paths[i].find_last_of(L"\\/");
        if (!others.empty())
            others += u", ";
        // Just the file names are listed: "C:\x\b.txt" and "C:\x\c.txt" after the first give
        // "b.txt, c.txt". A path without a separator is shown whole.
        others += U16(slash == std::wstring::npos ? paths[i] : paths[i].substr(slash + 1));
    }
    ShowMessage(window_, Args(Tr(kDroppedNotOpened), {others}));
}

bool WindowDocument::Save()
{
    return document_.SaveAsksForPath() ? SaveAs() : WriteTo(Path());
}

bool WindowDocument::SaveAs()
{
    const std::wstring path = AskSavePath(window_, document_.TextDialogStart(DocumentsFolder()));
    return !path.empty() && WriteTo(path);
}

bool WindowDocument::MaybeSave()
{
    if (!document_.AsksBeforeReplacing(textArea_.Text().empty()))
        return true;
    const int answer = MessageBoxW(window_, Wide(Tr(kSaveChangesQuestion)), kMessageTitle,
                                   MB_YESNOCANCEL | MB_ICONQUESTION);
    // Anything but Yes or No counts as Cancel, including a box that could not be shown, so a
    // changed text is not given up without an answer.
    const SaveAnswer saveAnswer = answer == IDYES  ? SaveAnswer::Save
                                  : answer == IDNO ? SaveAnswer::Discard
                                                   : SaveAnswer::Cancel;
    return Document::MayGoAfter(saveAnswer, [this] { return Save(); });
}

bool WindowDocument::WriteTo(const std::wstring& path)
{
    const std::u16string text = textArea_.Text();
    // The converted text goes to the file alone; the text area keeps its own form.
    const std::u16string error = WriteTextFile(path, TextAsItLeaves(text, keepsComposedForm), format_);
    if (!error.empty()) {
        ShowMessage(window_, error);
        return false;
    }
    const bool toldUtf8 = document_.Saved(DocumentPath(path));
    // Keeps the text area's form, not the converted one written to the file: TextChanged compares
    // with the text area, and the two forms may differ.
    kept_.Keep(text);
    ShowTitle();
    UpdateRecoveryCopy();
    // The name is what follows the last separator. Without one, find_last_of gives npos, and npos
    // + 1 wraps to 0, so the whole path is named.
    if (toldUtf8)
        ShowMessage(window_, Tr(kSavedAsUtf8) + U16(path.substr(path.find_last_of(L"\\/") + 1)) + u".");
    return true;
}

void WindowDocument::TextChanged()
{
    // The EDIT control's undo takes back one step and redoes it again, which
    // the mark cannot follow, and Wine's reports Ctrl+A as a change: the mark
    // says whether the text differs from the one kept, so that undo back to
    // it clears the mark.
    if (kept_.Holds(textArea_.Length(), [this] { return textArea_.Text(); }))
        document_.Mark().Kept();
    else
        document_.Mark().MarkChanged();
    ShowTitle();
}

void WindowDocument::KeepText()
{
    kept_.Keep(textArea_.Text());
}

void WindowDocument::UpdateRecoveryCopy()
{
    if (!document_.KeepsRecoveryCopy()) {
        recovery_.Remove();
        return;
    }
    const bool written = recovery_.Write({textArea_.Text(), document_.Path(), format_, RecoveryNow()});
    // The title tells while no copy can be written.
    document_.SetRecoveryProblem(!written);
    // The title is drawn again after either outcome, so an earlier warning also goes once a copy
    // is written.
    ShowTitle();
}

namespace {
std::u16string RestoreQuestion(const RecoveryCopyData& copy)
{
    const std::size_t count = RestoredCharacterCount(copy.text);
    const std::wstring digits = std::to_wstring(count);
    // Document paths use "/", so "C:/texts/a.txt" is shown as "a.txt". A copy with no path belongs
    // to a text that was not yet saved and gets the name of a new text.
    const std::size_t slash = copy.path.rfind(u'/');
    const std::u16string name = copy.path.empty() ? Tr(kNewTextName)
                                : slash == std::u16string::npos ? copy.path
                                                                : copy.path.substr(slash + 1);
    return Args(Tr(kRestoreQuestion), {U16(digits), Tr(count == 1 ? kCharacter : kCharacters), name,
                                       LocalTimeText(copy.written)});
}
} // namespace

bool WindowDocument::OfferLeftText(const std::wstring& commandLineFile)
{
    // Windows names the same file in any case of its letters.
    const auto identity = [](std::u16string path) {
        std::transform(path.begin(), path.end(), path.begin(), [](char16_t c) { return std::towlower(c); });
        return path;
    };
    const std::u16string wanted = commandLineFile.empty() ? std::u16string() : identity(DocumentPath(commandLineFile));
    std::vector<std::u16string> damaged;
    std::vector<LeftCopy> copies = FindLeftCopies(damaged);
    for (const std::u16string& message : damaged)
        ShowMessage(window_, message);
    std::vector<LeftCopyEntry> entries;
    entries.reserve(copies.size());
    for (const LeftCopy& left : copies)
        entries.push_back({identity(left.copy.path), left.copy.written.time_since_epoch().count()});
    // Marks the copies the loop below has dealt with, so that the last loop does not release one
    // that was already released or deleted.
    std::vector<bool> offered(copies.size(), false);
    bool restored = false;
    for (const std::size_t index : CopiesToOffer(entries, wanted)) {
        LeftCopy& left = copies[index];
        offered[index] = true;
        // The window holds one text: after a Yes the later copies are released without a question,
        // not deleted.
        if (restored) {
            ReleaseLeftCopy(left);
            continue;
        }
        // Either answer settles this copy. Yes brings its text into the window, No gives it up,
        // and both end in DeleteLeftCopy.
        if (MessageBoxW(window_, Wide(RestoreQuestion(left.copy)), kMessageTitle, MB_YESNO | MB_ICONQUESTION)
            == IDYES) {
            textArea_.SetText(left.copy.text);
            textArea_.Select(0, 0);
            textArea_.ClearUndo();
            document_.Restored(left.copy.path);
            // Changed until saved, whatever it is undone to.
            kept_.Forget();
            // Path and format are in place before UpdateRecoveryCopy, which writes both into this
            // program's own copy, and that happens before the left one is deleted.
            format_ = left.copy.format;
            restored = true;
            ShowTitle();
            UpdateRecoveryCopy();
        }
        DeleteLeftCopy(left);
    }
    // The others wait for a start that offers them.
    for (std::size_t i = 0; i < copies.size(); ++i) {
        if (!offered[i])
            ReleaseLeftCopy(copies[i]);
    }
    return restored;
}

void WindowDocument::MarkKept()
{
    // Both are needed: Kept clears the state in document_, and KeepText sets the text that the
    // next change is compared with.
    document_.Kept();
    KeepText();
    ShowTitle();
}

void WindowDocument::ShowTitle()
{
    std::u16string title = document_.Title(WindowsTranslator::Instance());
    // The title holds a place for the changed mark, which becomes "*" or nothing. A title without
    // that place is shown as it is.
    const std::size_t mark = title.find(kMarkPlace);
    if (mark != std::u16string::npos)
        title.replace(mark, kMarkPlace.size(), document_.MarkShown(textArea_.Empty()) ? u"*" : u"");
    SetWindowTextW(window_, Wide(title));
}
