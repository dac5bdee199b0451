#include "commands/document.h"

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
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString stem = dot > 0 ? path.left(path.size() - name.size() + dot) : path;
    return stem + suffix;
}
} // namespace

TDocument::TDocument(TMemo& memo, TForm& form, QString designedTitle)
    : memo_(memo), form_(form), designedTitle_(std::move(designedTitle))
{
}

void TDocument::TextChanged()
{
    if (modified_)
        return;
    modified_ = true;
    ShowTitle();
}

void TDocument::MarkKept()
{
    modified_ = false;
    ShowTitle();
}

bool TDocument::Open()
{
    if (!MaybeSave())
        return false;
    const QString path =
        AskFilePath({TFileDialogRequest::Kind::Open, Tr(kOpenCaption), path_, Tr(kTextFileFilter)});
    return !path.isEmpty() && OpenFile(path, false);
}

bool TDocument::OpenFile(const QString& path, bool ask)
{
    if (ask && !MaybeSave())
        return false;
    TextFileContents contents;
    try {
        contents = ReadTextFile(path);
    } catch (const EPlatformError& error) {
        ReportHandlerError(error);
        return false;
    }
    memo_.SetText(contents.text);
    path_ = path;
    format_ = contents.format;
    MarkKept();
    if (OnOpened)
        OnOpened();
    return true;
}

bool TDocument::Save()
{
    return path_.isEmpty() ? SaveAs() : WriteTo(path_);
}

bool TDocument::SaveAs()
{
    const QString path =
        AskFilePath({TFileDialogRequest::Kind::Save, Tr(kSaveCaption), path_, Tr(kTextFileFilter)});
    if (path.isEmpty() || !WriteTo(path))
        return false;
    path_ = path;
    ShowTitle();
    return true;
}

bool TDocument::SaveAsPdf()
{
    const QString suggested = path_.isEmpty() ? QString() : WithSuffix(path_, QStringLiteral(".pdf"));
    const QString path = AskFilePath(
        {TFileDialogRequest::Kind::Save, Tr(kSavePdfCaption), suggested, Tr(kPdfFileFilter)});
    if (path.isEmpty())
        return false;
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
    if (!modified_ || memo_.Text().isEmpty())
        return true;
    switch (AskSaveChanges(Tr(kSaveChangesQuestion))) {
    case TSaveAnswer::Save:
        return Save();
    case TSaveAnswer::Discard:
        // The text is given up: the question is not asked twice for it.
        MarkKept();
        return true;
    case TSaveAnswer::Cancel:
        break;
    }
    return false;
}

bool TDocument::WriteTo(const QString& path)
{
    try {
        WriteTextFile(path, memo_.Text(), format_);
    } catch (const EPlatformError& error) {
        ReportHandlerError(error);
        return false;
    }
    MarkKept();
    return true;
}

void TDocument::ShowTitle()
{
    // Without a file the window keeps the title it was designed with.
    if (path_.isEmpty())
        return;
    const QString mark = modified_ ? ToQString(kChangedMark) : QString();
    form_.SetCaption(mark + FileName(path_) + ToQString(kTitleSeparator) + designedTitle_);
}

std::vector<TMenuItem> FileMenuItems(TDocument& document)
{
    const auto item = [](const QString& caption, const QString& shortCut, std::function<void()> onClick) {
        TMenuItem entry;
        entry.caption = caption;
        entry.shortCut = shortCut;
        entry.onClick = std::move(onClick);
        return entry;
    };
    return {
        item(Tr(QT_TRANSLATE_NOOP("Document", "&Open…")), QStringLiteral("Ctrl+O"), [&document] { document.Open(); }),
        item(Tr(QT_TRANSLATE_NOOP("Document", "&Save")), QStringLiteral("Ctrl+S"), [&document] { document.Save(); }),
        item(Tr(QT_TRANSLATE_NOOP("Document", "Save &As…")), QStringLiteral("Ctrl+Shift+S"), [&document] { document.SaveAs(); }),
        item(Tr(QT_TRANSLATE_NOOP("Document", "Save as &PDF…")), QString(), [&document] { document.SaveAsPdf(); }),
    };
}
