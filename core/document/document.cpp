/*
 * Decides what the file commands, closing and the title bar do, from the text's path, its modified
 * mark and a few flags. It does no file work itself: the caller acts first, then reports through
 * NewText, Opened, Restored or Saved, and later questions and titles follow from that report. The
 * last used folder outlives the path, so a new text's dialogs can still start there.
 */
#include "core/document/document.h"

#include "core/texts/documenttexts.h"

#include <utility>

Document::Document(std::u16string designedTitle) : designedTitle_(std::move(designedTitle)) {}

namespace {
// Where the folder ends in a path of either system: its last slash or
// backslash; npos for a bare name.
std::size_t FolderEnd(std::u16string_view path)
{
    return path.find_last_of(u"/\\");
}

DialogStart StartAt(std::u16string_view path)
{
    const std::size_t end = FolderEnd(path);
    // A bare name has no folder to offer, so the folder stays empty.
    if (end == std::u16string_view::npos)
        return {{}, std::u16string(path)};
    // The root keeps its slash.
    return {std::u16string(path.substr(0, end == 0 ? 1 : end)), std::u16string(path.substr(end + 1))};
}
} // namespace

std::u16string Document::FileName() const
{
    const std::size_t slash = path_.rfind(u'/');
    return slash == std::u16string::npos ? path_ : path_.substr(slash + 1);
}

DialogStart Document::TextDialogStart(std::u16string_view documents) const
{
    if (!path_.empty())
        return StartAt(path_);
    return {lastFolder_.empty() ? std::u16string(documents) : lastFolder_, {}};
}

DialogStart Document::PdfDialogStart(std::u16string_view documents) const
{
    if (!path_.empty())
        return StartAt(SuggestedPdfPath());
    return TextDialogStart(documents);
}

void Document::UsedFolderOf(std::u16string_view path)
{
    // A bare name leaves the remembered folder as it was.
    if (const std::size_t end = FolderEnd(path); end != std::u16string_view::npos)
        lastFolder_.assign(path.substr(0, end == 0 ? 1 : end));
}

bool Document::AsksBeforeReplacing(bool textEmpty) const
{
    return Modified() && !(path_.empty() && textEmpty);
}

BeforeReplacing Document::AfterAnswer(SaveAnswer answer)
{
    switch (answer) {
    case SaveAnswer::Save:
        return BeforeReplacing::SaveThenGo;
    case SaveAnswer::Discard:
        return BeforeReplacing::Go;
    case SaveAnswer::Cancel:
        break;
    }
    // Cancel ends here, so whatever is neither Save nor Discard keeps the text.
    return BeforeReplacing::Stay;
}

std::u16string Document::SuggestedPdfPath() const
{
    if (path_.empty())
        return {};
    // "notes.txt" -> "notes.pdf"; a name whose only dot leads it keeps it.
    const std::u16string name = FileName();
    // The dot is sought in the name alone, so a dot in a folder's name is never taken for the
    // suffix.
    const std::size_t dot = name.rfind(u'.');
    // For "/docs/notes.txt" the path has 15 units, the name 9 and the dot is at 5: 15 - 9 + 5 = 11
    // units, "/docs/notes".
    const std::u16string stem =
        dot != std::u16string::npos && dot > 0 ? path_.substr(0, path_.size() - name.size() + dot) : path_;
    return stem + u".pdf";
}

void Document::NewText()
{
    fromWindows1252_ = false;
    untitled_ = true;
    path_.clear();
    mark_.Kept();
}

void Document::Opened(std::u16string path, bool asWindows1252)
{
    // Must come before the move below, which empties the parameter.
    UsedFolderOf(path);
    fromWindows1252_ = asWindows1252;
    path_ = std::move(path);
    mark_.Kept();
}

void Document::Restored(std::u16string path)
{
    path_ = std::move(path);
    mark_.MarkChanged();
}

bool Document::Saved(std::u16string path)
{
    UsedFolderOf(path);
    path_ = std::move(path);
    mark_.Kept();
    // Answers with the flag and clears it in one step, so a second save no longer tells of the
    // change to UTF-8.
    return std::exchange(fromWindows1252_, false);
}

std::u16string Document::Title(const Translator& translator) const
{
    // A new text keeps the designed title until it changes.
    std::u16string problem;
    // The note carries its own separator, so it can be put before the designed title in both
    // results below.
    if (recoveryProblem_)
        problem = translator.Translate(kNoRecoveryCopy) + std::u16string(kTitleSeparator);
    std::u16string named;
    if (!path_.empty())
        named = FileName();
    else if (Modified() || untitled_)
        named = translator.Translate(kUntitledName);
    else
        return problem + designedTitle_;
    return std::u16string(kMarkPlace) + named + std::u16string(kTitleSeparator) + problem + designedTitle_;
}
