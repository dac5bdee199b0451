#pragma once
// The file behind the text: where it lives, how it is written (encoding,
// mark, line breaks), and whether the text has changed since it was last
// kept (opened, saved, or put on the clipboard by Klip!). The window's title
// names the file and marks unsaved changes.

#include "platform/menuitem.h"
#include "platform/textfile.h"

#include <QString>
#include <functional>
#include <vector>

class TForm;
class TMemo;

// Save as PDF prints at this resolution; the pages are the same at any.
inline constexpr int kPdfDotsPerInch = 600;

class TDocument {
public:
    TDocument(TMemo& memo, TForm& form, QString designedTitle);

    QString Path() const { return path_; }
    const TextFileFormat& Format() const { return format_; }
    bool Modified() const { return modified_; }

    // Runs after a file's text has replaced the window's.
    std::function<void()> OnOpened;

    // The text area's text changed.
    void TextChanged();
    // The text as it stands is kept (start-up text, Klip!).
    void MarkKept();

    // Asks for a file and opens it; false when nothing was opened.
    bool Open();
    // Opens that file; with `ask`, changed text is offered for saving first.
    // A file that cannot be read is reported and leaves the text as it was.
    bool OpenFile(const QString& path, bool ask);
    // Writes to the current file, or asks for one when there is none.
    bool Save();
    // Asks for a file name and writes there; it becomes the current file.
    bool SaveAs();
    // Asks for a PDF file name and prints the pages there.
    bool SaveAsPdf();
    // True when the text may go: unchanged or empty, saved, or discarded.
    bool MaybeSave();

private:
    bool WriteTo(const QString& path);
    void ShowTitle();

    TMemo& memo_;
    TForm& form_;
    QString designedTitle_;
    QString path_;
    TextFileFormat format_;
    bool modified_ = false;
};

// Open…, Save, Save As… and Save as PDF…, for the top of the text area's menu.
std::vector<TMenuItem> FileMenuItems(TDocument& document);
