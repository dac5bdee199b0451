#pragma once
// The file commands, the title and the recovery copy carried out in the
// window: the document (core/document/document.h) decides, this asks the
// user, reads and writes the files and the text area. It also keeps how the
// file is written (encoding, mark, line breaks).

#include "core/document/document.h"
#include "qt/menuentry.h"
#include "qt/recoveryfile.h"
#include "qt/textfile.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QWidget;
class TextArea;

// Save as PDF prints at this resolution; the pages are the same at any.
inline constexpr int kPdfDotsPerInch = 600;

class DocumentFiles : public QObject {
    Q_OBJECT
public:
    // The window shows the title and the modified mark.
    DocumentFiles(TextArea& textArea, QWidget& window, const QString& designedTitle);
    ~DocumentFiles();
    DocumentFiles(const DocumentFiles&) = delete;
    DocumentFiles& operator=(const DocumentFiles&) = delete;

    QString Path() const;
    const TextFileFormat& Format() const { return format_; }
    // Whether the text changed since it was kept: the document's mark, which
    // follows the text area's undo history.
    bool Modified() const;

    // Puts the text a program that ended without saving left behind in the
    // window, unsaved, with the file and format it belonged to.
    void Restore(const RecoveryCopy& copy);
    // The window closes with its text saved or given up: no copy stays.
    void Closing();
    // This window's recovery copy.
    RecoveryKeeper& Recovery() { return *recovery_; }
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

signals:
    // A file's text, a restored text or a new empty text has replaced the
    // window's.
    void Opened();

private:
    // The text area's text changed: while it differs from what was opened or
    // saved, a recovery copy follows it.
    void TextChanged();
    bool WriteTo(const QString& path);
    void ShowTitle();
    // Runs a change of the modified mark; when the mark turns, the title and
    // the recovery copy follow it.
    template <class Change>
    void ChangeMark(Change&& change);

    TextArea& textArea_;
    QWidget& window_;
    Document document_;
    TextFileFormat format_;
    std::unique_ptr<RecoveryKeeper> recovery_;
    // The context of the connections to the text area, which outlives the
    // document: destroyed first, it ends them before anything they reach.
    QObject textAreaConnections_;
};

// New, Open…, Save, Save As… and Save as PDF…, for the top of the text area's menu.
std::vector<MenuEntry> FileMenuItems(DocumentFiles& document);
