/*
 * Ties one memo and its window to a file: opening, saving, PDF output, the modified mark and the
 * recovery copy. Decisions about marks, titles and questions come from document_, while this class
 * does the reading, writing and asking. Commands that replace the text first go through MaybeSave,
 * then load the new text, then settle the mark and title. The recovery keeper fetches its copy
 * through a callback, so text, path and format_ must agree whenever it may write.
 */
#include "qt/document.h"

#include "qt/conversion.h"
#include "qt/printing.h"
#include "core/texts/documenttexts.h"
#include "qt/coretexts.h"
#include "qt/errors.h"
#include "qt/filedialogs.h"
#include "qt/linebreaks.h"
#include "qt/memo.h"
#include "qt/messagebox.h"
#include "qt/printer.h"
#include "qt/savequestion.h"
#include "qt/textdata.h"
#include "qt/translations.h"

#include <QFileInfo>
#include <QWidget>
#include <optional>
#include <string>
#include <utility>

namespace {
// A value outside the three cases also ends as Cancel, the answer that throws no text away.
SaveAnswer AnswerOf(TSaveAnswer answer)
{
    switch (answer) {
    case TSaveAnswer::Save:
        return SaveAnswer::Save;
    case TSaveAnswer::Discard:
        return SaveAnswer::Discard;
    case TSaveAnswer::Cancel:
        break;
    }
    return SaveAnswer::Cancel;
}

// "/home/u/a.txt" gives "a.txt"; a path without a slash comes back whole.
QString FileName(const QString& path)
{
    return path.section(u'/', -1);
}
} // namespace

TDocument::TDocument(TMemo& memo, QWidget& window, const QString& designedTitle)
    : memo_(memo), window_(window), document_(std::u16string(ViewOf(designedTitle)))
{
    // The keeper calls this when it wants a copy, so it reads the state of that moment; nullopt
    // tells it there is nothing to keep.
    recovery_ = std::make_unique<TRecoveryKeeper>([this]() -> std::optional<TRecoveryCopy> {
        if (!document_.KeepsRecoveryCopy())
            return std::nullopt;
        // Stored as an absolute path, because the copy may be restored by a run started in another
        // working folder. A text without a file keeps an empty path.
        const QString path = Path().isEmpty() ? QString() : QFileInfo(Path()).absoluteFilePath();
        return TRecoveryCopy{WithCrLf(memo_.Text()), path, format_, {}};
    });
    recovery_->OnProblemChanged = [this](const QString& problem) {
        document_.SetRecoveryProblem(!problem.isEmpty());
        ShowTitle();
    };
    // The connection's context is the memo, so it would live on after this object. The destructor
    // breaks it, or the lambda would use a dangling this.
    modifiedChanged_ = QObject::connect(&memo_, &TMemo::ModifiedChanged, &memo_, [this] { ModifiedChanged(); });
}

TDocument::~TDocument()
{
    QObject::disconnect(modifiedChanged_);
}

QString TDocument::Path() const
{
    return ToQString(document_.Path());
}

bool TDocument::Modified() const
{
    return document_.Modified();
}

// The constructor connects only ModifiedChanged, so ordinary edits to an already modified text
// reach the keeper through this call.
void TDocument::TextChanged()
{
    recovery_->Changed();
}

// Updates the mark before asking KeepsRecoveryCopy, so that the answer is about the new state:
// either the keeper notes a change or the copy goes.
void TDocument::ModifiedChanged()
{
    // The text area does not report its undo history's moves: the mark
    // takes the text area's own answer, which undo back to the kept text clears.
    if (memo_.Modified())
        document_.Mark().MarkChanged();
    else
        document_.Mark().Kept();
    ShowTitle();
    if (document_.KeepsRecoveryCopy())
        recovery_->Changed();
    else
        recovery_->Remove();
}

void TDocument::Restore(const TRecoveryCopy& copy)
{
    memo_.SetText(WithLf(copy.text));
    memo_.SetSelStart(0);
    // Undo does not go back past the restored text.
    memo_.ClearUndo();
    // The path, and format_ after it, must be in place before WriteNow, whose callback puts both
    // into the new copy.
    document_.Restored(std::u16string(ViewOf(copy.path)));
    format_ = copy.format;
    // The restored text is not in its file yet, so it counts as modified although nobody has
    // typed.
    memo_.SetModified(true);
    ShowTitle();
    if (OnOpened)
        OnOpened();
    // This program's own copy, before the old one goes.
    recovery_->WriteNow();
}

// The destructor does not remove the copy, so this has to be called once the close is certain.
void TDocument::Closing()
{
    recovery_->Remove();
}

// The title is set here as well, because the path may have changed even where the modified state
// did not.
void TDocument::MarkKept()
{
    document_.Kept();
    memo_.SetModified(false);
    ShowTitle();
}

// Returns false, with the text untouched, when the question about unsaved changes holds it back.
bool TDocument::New()
{
    if (!MaybeSave())
        return false;
    document_.NewText();
    format_ = TextFileFormat{};
    memo_.Clear();
    // A new text: undo does not bring the old one back.
    memo_.ClearUndo();
    // Comes after the clearing, so that an edit signal from Clear cannot leave the new text marked
    // as changed.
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
        AskFilePath({TFileDialogRequest::Kind::Open, Translated(kOpenCaption), Path(), Translated(kTextFileFilter), {}});
    // The question was already asked above, so OpenFile is told not to ask it again.
    return !path.isEmpty() && OpenFile(path, false);
}

// Reads the file completely before touching the memo, so a failed or refused read leaves the
// current text, path and format as they were.
bool TDocument::OpenFile(const QString& path, bool ask)
{
    if (ask && !MaybeSave())
        return false;
    TextFileContents contents;
    bool fromWindows1252 = false;
    try {
        // The inner try handles only text that is not UTF-8. The second read happens in its
        // handler, so a failure there reaches the outer catch and is reported like the first.
        try {
            contents = ReadTextFile(path);
        } catch (const ENotUtf8& error) {
            // Declining the offer is the user's choice and not an error, so nothing is reported.
            if (!AskOpenAsWindows1252(QString::fromUtf8(error.what()) + u'\n' + Translated(kOfferWindows1252)))
                return false;
            contents = ReadWindows1252File(path);
            fromWindows1252 = true;
        }
    } catch (const EPlatformError& error) {
        ReportHandlerError(error);
        return false;
    }
    memo_.SetText(WithLf(contents.text));
    memo_.SetSelStart(0);
    document_.Opened(std::u16string(ViewOf(path)), fromWindows1252);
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
    // Only the first file is opened: dropping a, b and c opens a and names b and c in the message.
    OpenFile(paths.first(), true);
    if (paths.size() == 1)
        return;
    QStringList others;
    for (const QString& path : paths.mid(1))
        others << FileName(path);
    ShowMessage(Translated(kDroppedNotOpened).arg(others.join(QStringLiteral(", "))));
}

bool TDocument::Save()
{
    return document_.SaveAsksForPath() ? SaveAs() : WriteTo(Path());
}

bool TDocument::SaveAs()
{
    const QString path = AskFilePath({TFileDialogRequest::Kind::Save, Translated(kSaveCaption), Path(),
                                      Translated(kTextFileFilter), QStringLiteral("txt")});
    return !path.isEmpty() && WriteTo(path);
}

// Writes an export only: the document's path and modified mark stay, so unsaved changes still
// count as unsaved afterwards.
bool TDocument::SaveAsPdf()
{
    const QString path = AskFilePath({TFileDialogRequest::Kind::Save, Translated(kSavePdfCaption),
                                      ToQString(document_.SuggestedPdfPath()), Translated(kPdfFileFilter),
                                      QStringLiteral("pdf")});
    if (path.isEmpty())
        return false;
    try {
        PrintLines(memo_, PrintTarget{path, kPdfDotsPerInch});
    } catch (const EPlatformError&) {
        // The printer's own words speak of printers; this is a file.
        ShowMessage(Translated(kPdfNotWritten) + path + u'.');
        return false;
    }
    return true;
}

// True means the caller may replace the text. The callback hands on Save's result, so a cancelled
// dialog or a failed write is known before the text goes.
bool TDocument::MaybeSave()
{
    if (!document_.AsksBeforeReplacing(memo_.Text().isEmpty()))
        return true;
    return Document::MayGoAfter(AnswerOf(AskSaveChanges(Translated(kSaveChangesQuestion))), [this] { return Save(); });
}

bool TDocument::WriteTo(const QString& path)
{
    try {
        // Other programs read the file: standard Unicode unless the user chose otherwise.
        WriteTextFile(path, TextAsItLeaves(WithCrLf(memo_.Text())), format_);
    } catch (const EPlatformError& error) {
        ReportHandlerError(error);
        return false;
    }
    // Reached only after a successful write; a failure leaves the old path and the mark in place.
    const bool toldUtf8 = document_.Saved(std::u16string(ViewOf(path)));
    memo_.SetModified(false);
    ShowTitle();
    if (toldUtf8)
        ShowMessage(Translated(kSavedAsUtf8) + FileName(path) + u'.');
    return true;
}

void TDocument::ShowTitle()
{
    // Qt puts the mark where "[*]" stands.
    window_.setWindowTitle(ToQString(document_.Title(QtTranslator())));
    // Follows the title, since Qt warns about a modified window whose title lacks the placeholder.
    window_.setWindowModified(Modified());
}

// The entries keep a reference to the document, which must outlive the menu.
std::vector<MenuEntry> FileMenuItems(TDocument& document)
{
    // QT_TRANSLATE_NOOP only marks the texts for extraction; this lookup translates them when the
    // menu is built.
    const auto Tr = [](const char* text) { return Translated("Document", text); };
    const auto item = [](const QString& caption, const QString& shortCut, std::function<void()> onClick) {
        MenuEntry entry;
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
