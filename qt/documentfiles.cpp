/*
 * Ties a text area and its window to a file, with the modified mark, the recovery copy and the
 * title kept in step. The mark belongs to document_ and follows the text area's undo history
 * through signals; ChangeMark passes on a flip to the title and the recovery keeper. Loading a
 * text also moves that history, so the commands settle the mark after the text is in place.
 * Answers from MaybeSave and the dialogs decide whether a command goes on, and Opened is emitted
 * once the new state is complete.
 */
#include "qt/documentfiles.h"

#include "qt/conversion.h"
#include "qt/printing.h"
#include "core/texts/documenttexts.h"
#include "qt/coretexts.h"
#include "qt/errors.h"
#include "qt/filedialogs.h"
#include "qt/linebreaks.h"
#include "qt/textarea.h"
#include "qt/messagebox.h"
#include "qt/printer.h"
#include "qt/savequestion.h"
#include "qt/textdata.h"
#include "qt/translations.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>
#include <optional>
#include <string>
#include <utility>

namespace {
QString FileName(const QString& path)
{
    return path.section(u'/', -1);
}

// Where a first file dialog starts: the user's documents folder, or the home
// folder where there is none.
std::u16string DocumentsFolder()
{
    // The platform may name a documents folder that does not exist, hence the check before it is
    // used.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return std::u16string(ViewOf(QFileInfo(documents).isDir() ? documents : QDir::homePath()));
}

// Folder "/home/u" with name "a.txt" gives "/home/u/a.txt"; without a name the dialog starts in
// the folder itself.
QString StartPath(const DialogStart& start)
{
    const QString folder = ToQString(start.folder);
    return start.name.empty() ? folder : QDir(folder).filePath(ToQString(start.name));
}
} // namespace

// Runs a change to the document's state and acts only if Modified() flips. The first edit of a
// saved text goes from false to true, which updates the title and tells the keeper; a second edit
// leaves it true and stops at the comparison. Callers that change the path or format must
// therefore call ShowTitle themselves.
template <class Change>
void DocumentFiles::ChangeMark(Change&& change)
{
    const bool was = Modified();
    change();
    if (Modified() == was)
        return;
    ShowTitle();
    if (document_.KeepsRecoveryCopy())
        recovery_->Changed();
    else
        recovery_->Remove();
}

DocumentFiles::DocumentFiles(TextArea& textArea, QWidget& window, const QString& designedTitle)
    : textArea_(textArea), window_(window), document_(std::u16string(ViewOf(designedTitle)))
{
    // Called when the keeper wants a copy, so it takes text, path and format_ as they are then;
    // nullopt means there is nothing to keep.
    recovery_ = std::make_unique<RecoveryKeeper>([this]() -> std::optional<RecoveryCopy> {
        if (!document_.KeepsRecoveryCopy())
            return std::nullopt;
        // An absolute path still finds the file when the copy is restored from another working
        // folder.
        const QString path = Path().isEmpty() ? QString() : QFileInfo(Path()).absoluteFilePath();
        return RecoveryCopy{WithCrLf(textArea_.Text()), path, format_, {}};
    });
    connect(recovery_.get(), &RecoveryKeeper::ProblemChanged, this, [this](const QString& problem) {
        document_.SetRecoveryProblem(!problem.isEmpty());
        ShowTitle();
    });
    // The modified mark is the document's: it follows the text area's undo
    // history, so that undo back to the kept text clears it.
    QObject::connect(&textArea_, &TextArea::HistoryMoved, &textAreaConnections_, [this](HistoryMove move) {
        // The signals use textAreaConnections_ as their context, so these connections end with
        // that member and a text area that lives longer cannot call into a destroyed object.
        ChangeMark([this, move] { document_.Mark().Moved(move); });
    });
    // With its history gone, the mark can no longer count steps back to the kept text, so the
    // document is told separately.
    QObject::connect(&textArea_, &TextArea::HistoryCleared, &textAreaConnections_,
                     [this] { ChangeMark([this] { document_.Mark().HistoryCleared(); }); });
    QObject::connect(&textArea_, &TextArea::TextChanged, &textAreaConnections_,
                     [this] { RunHandler([this] { TextChanged(); }); });
}

DocumentFiles::~DocumentFiles() = default;

QString DocumentFiles::Path() const
{
    return ToQString(document_.Path());
}

bool DocumentFiles::Modified() const
{
    return document_.Modified();
}

// Each edit goes to the keeper, also when Modified() stays the same. The shown mark depends on
// emptiness too, so typing the first character or deleting the last can change it without a flip
// in ChangeMark.
void DocumentFiles::TextChanged()
{
    recovery_->Changed();
    // An empty new text asks nothing on closing, so it shows no mark.
    if (window_.isWindowModified() != document_.MarkShown(textArea_.IsEmpty()))
        ShowTitle();
}

void DocumentFiles::Restore(const RecoveryCopy& copy)
{
    textArea_.SetText(WithLf(copy.text));
    textArea_.SetCaret(0);
    // Undo does not go back past the restored text.
    textArea_.ClearUndo();
    // Comes after SetText and ClearUndo, whose history signals also move the mark; the restored
    // state must have the last word.
    ChangeMark([&] { document_.Restored(std::u16string(ViewOf(copy.path))); });
    format_ = copy.format;
    // Later typing must not join an undo step from before this point, or undo could not stop at
    // exactly this text.
    textArea_.StartNewStep();
    ShowTitle();
    emit Opened();
    // This program's own copy, before the old one goes.
    recovery_->WriteNow();
}

// Destruction alone does not ask for the copy's removal, so this is called when the close is
// certain.
void DocumentFiles::Closing()
{
    recovery_->Remove();
}

// Ends a load or a new text: whatever the history signals did to the mark meanwhile, the current
// text becomes the kept one. ShowTitle runs even without a flip, because the path may be new.
void DocumentFiles::MarkKept()
{
    ChangeMark([this] { document_.Kept(); });
    textArea_.StartNewStep();
    ShowTitle();
}

// Returns false and changes nothing when MaybeSave holds it back.
bool DocumentFiles::New()
{
    if (!MaybeSave())
        return false;
    ChangeMark([this] { document_.NewText(); });
    format_ = TextFileFormat{};
    textArea_.Clear();
    // A new text: undo does not bring the old one back.
    textArea_.ClearUndo();
    MarkKept();
    emit Opened();
    return true;
}

bool DocumentFiles::Open()
{
    if (!MaybeSave())
        return false;
    const QString path =
        AskFilePath({FileDialogRequest::Kind::Open, Translated(kOpenCaption),
                     StartPath(document_.TextDialogStart(DocumentsFolder())), Translated(kTextFileFilter), {}});
    // MaybeSave has already run, before the dialog, so false keeps OpenFile from asking twice.
    return !path.isEmpty() && OpenFile(path, false);
}

// The whole file is read into a local first. A read error or a refused offer returns before the
// text area, path or format changes.
bool DocumentFiles::OpenFile(const QString& path, bool ask)
{
    if (ask && !MaybeSave())
        return false;
    TextFileContents contents;
    bool fromWindows1252 = false;
    try {
        // Only the UTF-8 failure is handled inside; an error from the Windows-1252 read leaves
        // that handler and is reported by the outer catch.
        try {
            contents = ReadTextFile(path);
        } catch (const NotUtf8Error& error) {
            if (!AskOpenAsWindows1252(QString::fromUtf8(error.what()) + u'\n' + Translated(kOfferWindows1252)))
                return false;
            contents = ReadWindows1252File(path);
            fromWindows1252 = true;
        }
    } catch (const PlatformError& error) {
        ReportHandlerError(error);
        return false;
    }
    textArea_.SetText(WithLf(contents.text));
    textArea_.SetCaret(0);
    // Follows SetText, so the mark moves that came with the loaded text do not outlast it.
    ChangeMark([&] { document_.Opened(std::u16string(ViewOf(path)), fromWindows1252); });
    format_ = contents.format;
    MarkKept();
    emit Opened();
    return true;
}

void DocumentFiles::OpenDropped(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    // Asks about unsaved changes and opens the first path only; the rest are listed by name, so a
    // drop of a, b and c mentions b and c.
    OpenFile(paths.first(), true);
    if (paths.size() == 1)
        return;
    QStringList others;
    for (const QString& path : paths.mid(1))
        others << FileName(path);
    ShowMessage(Translated(kDroppedNotOpened).arg(others.join(QStringLiteral(", "))));
}

bool DocumentFiles::Save()
{
    // A text that needs a path takes the dialog route; otherwise the known path is overwritten
    // without a question.
    return document_.SaveAsksForPath() ? SaveAs() : WriteTo(Path());
}

bool DocumentFiles::SaveAs()
{
    const QString path = AskFilePath({FileDialogRequest::Kind::Save, Translated(kSaveCaption),
                                      StartPath(document_.TextDialogStart(DocumentsFolder())),
                                      Translated(kTextFileFilter), QStringLiteral("txt")});
    return !path.isEmpty() && WriteTo(path);
}

// An export does not save the document: its path and modified mark stay as they are.
bool DocumentFiles::SaveAsPdf()
{
    const QString path = AskFilePath({FileDialogRequest::Kind::Save, Translated(kSavePdfCaption),
                                      StartPath(document_.PdfDialogStart(DocumentsFolder())),
                                      Translated(kPdfFileFilter), QStringLiteral("pdf")});
    if (path.isEmpty())
        return false;
    try {
        PrintLines(textArea_, PrintTarget{path, kPdfDotsPerInch});
    } catch (const PlatformError&) {
        // The printer's own words speak of printers; this is a file.
        ShowMessage(Translated(kPdfNotWritten) + path + u'.');
        return false;
    }
    // The folder is remembered only once the PDF has been written, not after a cancelled dialog or
    // a failure.
    document_.UsedFolderOf(ViewOf(path));
    return true;
}

// True lets the caller replace the text. Save runs inside the callback and its result is handed
// on, so a failed or cancelled save is not taken for a finished one.
bool DocumentFiles::MaybeSave()
{
    if (!document_.AsksBeforeReplacing(textArea_.Text().isEmpty()))
        return true;
    return Document::MayGoAfter(AskSaveChanges(Translated(kSaveChangesQuestion)), [this] { return Save(); });
}

bool DocumentFiles::WriteTo(const QString& path)
{
    try {
        // Other programs read the file: standard Unicode unless the user chose otherwise.
        WriteTextFile(path, TextAsItLeaves(WithCrLf(textArea_.Text())), format_);
    } catch (const PlatformError& error) {
        ReportHandlerError(error);
        return false;
    }
    bool toldUtf8 = false;
    // ChangeMark returns nothing, so the answer comes out through the captured variable. This runs
    // only after the write succeeded; a failure keeps the old path and mark.
    ChangeMark([&] { toldUtf8 = document_.Saved(std::u16string(ViewOf(path))); });
    // Separates later typing from the saved text, so that undo can return to it and clear the
    // mark.
    textArea_.StartNewStep();
    ShowTitle();
    if (toldUtf8)
        ShowMessage(Translated(kSavedAsUtf8) + FileName(path) + u'.');
    return true;
}

void DocumentFiles::ShowTitle()
{
    // Qt puts the mark where "[*]" stands.
    window_.setWindowTitle(ToQString(document_.Title(QtTranslator())));
    // Uses MarkShown and not Modified(), so TextChanged compares the window with the same rule.
    // The title is set first because Qt expects its placeholder there.
    window_.setWindowModified(document_.MarkShown(textArea_.IsEmpty()));
}

// Each entry holds a reference to the document, which must outlive the menu.
std::vector<MenuEntry> FileMenuItems(DocumentFiles& document)
{
    const auto Tr = [](const char* text) { return Translated("Document", text); };
    // The platform's own keys for the file commands.
    const auto item = [](const QString& caption, QList<QKeySequence> shortCuts, std::function<void()> onClick) {
        MenuEntry entry;
        entry.caption = caption;
        entry.shortCuts = std::move(shortCuts);
        entry.onClick = std::move(onClick);
        return entry;
    };
    // Qt's generic platform has no Save As key of its own: then the one
    // most desktops use.
    const auto keys = [](QKeySequence::StandardKey key, QKeySequence otherwise = {}) {
        // A platform may bind several keys to one command and all are kept; the fallback is added
        // only when there are none.
        QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
        if (bindings.isEmpty() && !otherwise.isEmpty())
            bindings.append(otherwise);
        return bindings;
    };
    return {
        item(Tr(QT_TRANSLATE_NOOP("Document", "&New")), keys(QKeySequence::New), [&document] { document.New(); }),
        item(Tr(QT_TRANSLATE_NOOP("Document", "&Open…")), keys(QKeySequence::Open), [&document] { document.Open(); }),
        item(Tr(QT_TRANSLATE_NOOP("Document", "&Save")), keys(QKeySequence::Save), [&document] { document.Save(); }),
        item(Tr(QT_TRANSLATE_NOOP("Document", "Save &As…")), keys(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
             [&document] { document.SaveAs(); }),
        item(Tr(QT_TRANSLATE_NOOP("Document", "Save as &PDF…")), {}, [&document] { document.SaveAsPdf(); }),
    };
}
