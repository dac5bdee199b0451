/*
 * Ties the text area to a file on disk, the window's title and a recovery copy. New and Open put
 * changed text through MaybeSave, then load the new text and call MarkKept, which clears the text
 * area's modified flag. A change of that flag redraws the title and either notifies the recovery
 * keeper or removes its copy. Saving clears the same flag only after the write has succeeded, so a
 * failure leaves the text marked as changed.
 */
#include "commands/document.h"

#include "commands/conversion.h"
#include "commands/documentmessages.h"
#include "commands/printing.h"
#include "platform/errors.h"
#include "platform/filedialogs.h"
#include "platform/form.h"
#include "platform/memo.h"
#include "platform/messagebox.h"
#include "platform/printer.h"
#include "platform/savequestion.h"
#include "platform/textdata.h"
#include "platform/translations.h"

#include <QFileInfo>
#include <optional>
#include <utility>

namespace {
QString Tr(const char* text)
{
    return Translated("Document", text);
}

QString FileName(const QString& path)
{
    return path.section(u'/', -1);
}

// The path with its last suffix replaced: "notes.txt" -> "notes.pdf".
QString WithSuffix(const QString& path, const QString& suffix)
{
    const QString name = FileName(path);
    // Searched in the name alone, so a dot in a directory's name is never cut. For "a/notes.txt"
    // the dot is at 5 and left(11 - 9 + 5) gives "a/notes". A dot at 0, as in ".notes", does not
    // count as a suffix.
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString stem = dot > 0 ? path.left(path.size() - name.size() + dot) : path;
    return stem + suffix;
}
} // namespace

TDocument::TDocument(TMemo& memo, TForm& form, QString designedTitle)
    : memo_(memo), form_(form), designedTitle_(std::move(designedTitle))
{
    recovery_ = std::make_unique<TRecoveryKeeper>([this]() -> std::optional<TRecoveryCopy> {
        if (!Modified())
            return std::nullopt;
        const QString path = path_.isEmpty() ? QString() : QFileInfo(path_).absoluteFilePath();
        return TRecoveryCopy{memo_.Text(), path, format_, {}};
    });
    recovery_->OnProblemChanged = [this](const QString& problem) {
        recoveryProblem_ = !problem.isEmpty();
        ShowTitle();
    };
    modifiedChanged_ = QObject::connect(&memo_, &TMemo::ModifiedChanged, &memo_, [this] { ModifiedChanged(); });
}

TDocument::~TDocument()
{
    // The connection's context is the memo, but its lambda captures this; without the cut, a later
    // flag change would call into a destroyed document.
    QObject::disconnect(modifiedChanged_);
}

bool TDocument::Modified() const
{
    return memo_.Modified();
}

void TDocument::TextChanged()
{
    recovery_->Changed();
}

void TDocument::ModifiedChanged()
{
    ShowTitle();
    if (Modified())
        recovery_->Changed();
    else
        recovery_->Remove();
}

void TDocument::Restore(const TRecoveryCopy& copy)
{
    memo_.SetText(copy.text);
    memo_.SetSelStart(0);
    // Undo does not go back past the restored text.
    memo_.ClearUndo();
    path_ = copy.path;
    format_ = copy.format;
    // Comes after path_ is set, since a change of the flag redraws the title from it. The
    // ShowTitle below covers a flag that was already set.
    memo_.SetModified(true);
    ShowTitle();
    if (OnOpened)
        OnOpened();
    // This program's own copy, before the old one goes.
    recovery_->WriteNow();
}

void TDocument::Closing()
{
    recovery_->Remove();
}

void TDocument::MarkKept()
{
    memo_.SetModified(false);
    ShowTitle();
}

bool TDocument::New()
{
    if (!MaybeSave())
        return false;
    fromWindows1252_ = false;
    untitled_ = true;
    path_.clear();
    format_ = TextFileFormat{};
    memo_.Clear();
    // A new text: undo does not bring the old one back.
    memo_.ClearUndo();
    MarkKept();
    if (OnOpened)
        OnOpened();
    return true;
}

bool TDocument::Open()
{
    if (!MaybeSave())
        return false;
    const QString path =
        AskFilePath({TFileDialogRequest::Kind::Open, Tr(kOpenCaption), path_, Tr(kTextFileFilter), {}});
    // MaybeSave has already run, so ask is false: after Discard the text still counts as changed
    // and the user would be asked twice.
    return !path.isEmpty() && OpenFile(path, false);
}

bool TDocument::OpenFile(const QString& path, bool ask)
{
    if (ask && !MaybeSave())
        return false;
    TextFileContents contents;
    bool fromWindows1252 = false;
    // The inner handler covers only text that is not UTF-8. A failure of the second read, thrown
    // from inside that handler, reaches the outer one, which also takes the other failures of the
    // first read. Both fill locals, so the document keeps its old text until a read has succeeded.
    try {
        try {
            contents = ReadTextFile(path);
        } catch (const ENotUtf8& error) {
            if (!AskOpenAsWindows1252(QString::fromUtf8(error.what()) + u'\n' + Tr(kOfferWindows1252)))
                return false;
            contents = ReadWindows1252File(path);
            fromWindows1252 = true;
        }
    } catch (const EPlatformError& error) {
        ReportHandlerError(error);
        return false;
    }
    fromWindows1252_ = fromWindows1252;
    memo_.SetText(contents.text);
    memo_.SetSelStart(0);
    path_ = path;
    format_ = contents.format;
    MarkKept();
    if (OnOpened)
        OnOpened();
    return true;
}

void TDocument::OpenDropped(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    OpenFile(paths.first(), true);
    if (paths.size() == 1)
        return;
    QStringList others;
    for (const QString& path : paths.mid(1))
        others << FileName(path);
    // Shown whether or not the first file opened. For a.txt, b.txt and c.txt it lists "b.txt,
    // c.txt".
    ShowMessage(Tr(kDroppedNotOpened).arg(others.join(QStringLiteral(", "))));
}

bool TDocument::Save()
{
    return path_.isEmpty() ? SaveAs() : WriteTo(path_);
}

bool TDocument::SaveAs()
{
    const QString path = AskFilePath({TFileDialogRequest::Kind::Save, Tr(kSaveCaption), path_,
                                      Tr(kTextFileFilter), QStringLiteral("txt")});
    if (path.isEmpty() || !WriteTo(path))
        return false;
    // Set only once the write has succeeded, so a failed Save As keeps the former file. WriteTo
    // has already drawn the title with the old name, hence the second ShowTitle.
    path_ = path;
    ShowTitle();
    return true;
}

bool TDocument::SaveAsPdf()
{
    const QString suggested = path_.isEmpty() ? QString() : WithSuffix(path_, QStringLiteral(".pdf"));
    const QString path = AskFilePath({TFileDialogRequest::Kind::Save, Tr(kSavePdfCaption), suggested,
                                      Tr(kPdfFileFilter), QStringLiteral("pdf")});
    if (path.isEmpty())
        return false;
    // Neither path_ nor the modified flag is touched from here on: a PDF does not count as saving
    // the text.
    TPrinter printer;
    printer.SetPdfOutput(path, kPdfDotsPerInch);
    try {
        PrintLines(memo_, printer);
    } catch (const EPlatformError&) {
        // The printer's own words speak of printers; this is a file.
        ShowMessage(Tr(kPdfNotWritten) + path + u'.');
        return false;
    }
    return true;
}

bool TDocument::MaybeSave()
{
    if (!Modified() || (path_.isEmpty() && memo_.Text().isEmpty()))
        return true;
    switch (AskSaveChanges(Tr(kSaveChangesQuestion))) {
    case TSaveAnswer::Save:
        // A cancelled file dialog or a failed write gives false here, which stops the caller from
        // replacing the text.
        return Save();
    case TSaveAnswer::Discard:
        // The text stays changed: if what was to replace it fails, closing
        // still asks.
        return true;
    case TSaveAnswer::Cancel:
        break;
    }
    return false;
}

bool TDocument::WriteTo(const QString& path)
{
    try {
        // Other programs read the file: standard Unicode unless the user chose otherwise.
        WriteTextFile(path, TextAsItLeaves(memo_.Text()), format_);
    } catch (const EPlatformError& error) {
        ReportHandlerError(error);
        return false;
    }
    MarkKept();
    // The exchange clears the flag as it reads it, so the message appears once; a failed write has
    // returned earlier and leaves it set for the next try.
    if (std::exchange(fromWindows1252_, false))
        ShowMessage(Tr(kSavedAsUtf8) + FileName(path) + u'.');
    return true;
}

void TDocument::ShowTitle()
{
    // Qt puts the mark where "[*]" stands. A new text keeps the designed
    // title until it changes.
    const bool modified = Modified();
    const QString separator = ToQString(kTitleSeparator);
    // Said where it stays in sight without stopping the typing.
    const QString problem = recoveryProblem_ ? Tr(kNoRecoveryCopy) + separator : QString();
    // With path "a/notes.txt", a recovery problem and the designed title "X", the untranslated
    // caption is "[*]notes.txt — no recovery copy: it cannot be written — X". The last branch
    // needs no mark place, as it is reached only when the text is unchanged.
    if (!path_.isEmpty())
        form_.SetCaption(ToQString(kMarkPlace) + FileName(path_) + separator + problem + designedTitle_);
    else if (modified || untitled_)
        form_.SetCaption(ToQString(kMarkPlace) + Tr(kUntitledName) + separator + problem + designedTitle_);
    else
        form_.SetCaption(problem + designedTitle_);
    form_.SetCaptionMarked(modified);
}

std::vector<TMenuItem> FileMenuItems(TDocument& document)
{
    // The handlers passed in below hold the document by reference, so it must outlive the menu
    // items.
    const auto item = [](const QString& caption, const QString& shortCut, std::function<void()> onClick) {
        TMenuItem entry;
        entry.caption = caption;
        entry.shortCut = shortCut;
        entry.onClick = std::move(onClick);
        return entry;
    };
    return {
        item(Tr(QT_TRANSLATE_NOOP("Document", "&New")), QStringLiteral("Ctrl+N"), [&document] { document.New(); }),
        item(Tr(QT_TRANSLATE_NOOP("Document", "&Open…")), QStringLiteral("Ctrl+O"), [&document] { document.Open(); }),
        item(Tr(QT_TRANSLATE_NOOP("Document", "&Save")), QStringLiteral("Ctrl+S"), [&document] { document.Save(); }),
        item(Tr(QT_TRANSLATE_NOOP("Document", "Save &As…")), QStringLiteral("Ctrl+Shift+S"), [&document] { document.SaveAs(); }),
        item(Tr(QT_TRANSLATE_NOOP("Document", "Save as &PDF…")), QString(), [&document] { document.SaveAsPdf(); }),
    };
}
