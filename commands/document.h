#pragma once
// The file behind the text: where it lives, how it is written (encoding,
// mark, line breaks), and whether the text has changed since it was last
// opened or saved (the text area's own modified flag, which undo follows).
// The window's title names the file and marks unsaved changes.

#include "platform/menuitem.h"
#include "platform/recoveryfile.h"
#include "platform/textfile.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TForm;
class TMemo;

// Save as PDF prints at this resolution; the pages are the same at any.
inline constexpr int kPdfDotsPerInch = 600;

class TDocument {
public:
    TDocument(TMemo& memo, TForm& form, QString designedTitle);
    ~TDocument();
    TDocument(const TDocument&) = delete;
    TDocument& operator=(const TDocument&) = delete;

    QString Path() const { return path_; }
    const TextFileFormat& Format() const { return format_; }
    bool Modified() const;

    // Runs after a file's text, a restored text or a new empty text has
    // replaced the window's.
    std::function<void()> OnOpened;

    // The text area's text changed: while it differs from what was opened or
    // saved, a recovery copy follows it.
    void TextChanged();
    // Puts the text a program that ended without saving left behind in the
    // window, unsaved, with the file and format it belonged to.
    void Restore(const TRecoveryCopy& copy);
    // The window closes with its text saved or given up: no copy stays.
    void Closing();
    // This window's recovery copy.
    TRecoveryKeeper& Recovery() { return *recovery_; }
    // The text as it stands is kept: the start-up text, an opened or a
    // saved file. Copying it anywhere else keeps nothing.
    void MarkKept();

    // Changed text offered for saving first, then an empty text with no
    // file, which a later Save asks a name for; false when the user kept the
    // old text.
    bool New();
    // Asks for a file and opens it; false when nothing was opened.
    bool Open();
    // Opens that file; with `ask`, changed text is offered for saving first.
    // A file that cannot be read is reported and leaves the text as it was.
    bool OpenFile(const QString& path, bool ask);
    // Files dropped on the window: the first opens as OpenFile with `ask`
    // does; a message names the others, which are not opened.
    void OpenDropped(const QStringList& paths);
    // Writes to the current file, or asks for one when there is none.
    bool Save();
    // Asks for a file name and writes there; it becomes the current file.
    bool SaveAs();
    // Asks for a PDF file name and prints the pages there.
    bool SaveAsPdf();
    // True when the text may go: unchanged, saved, or discarded (a new text
    // that is empty goes without a question). Discarding marks nothing: the
    // text stays changed until something replaces it.
    bool MaybeSave();

private:
    bool WriteTo(const QString& path);
    void ShowTitle();
    void ModifiedChanged();

    TMemo& memo_;
    TForm& form_;
    QString designedTitle_;
    QString path_;
    TextFileFormat format_;
    QMetaObject::Connection modifiedChanged_;
    std::unique_ptr<TRecoveryKeeper> recovery_;
    // Opened as Windows-1252 and not saved since: the first save says it writes UTF-8.
    bool fromWindows1252_ = false;
    // A text begun with New: the title names it "Untitled" even unchanged.
    bool untitled_ = false;
    // The recovery copy cannot be written: the title says so.
    bool recoveryProblem_ = false;
};

// New, Open…, Save, Save As… and Save as PDF…, for the top of the text area's menu.
std::vector<TMenuItem> FileMenuItems(TDocument& document);
