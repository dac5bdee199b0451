#pragma once
// The standard dialogs that ask for a file to open or a name to save under.

#include "qt/scopedanswer.h"

#include <QString>

struct FileDialogRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString caption;
    QString suggestedPath; // the folder or file the dialog starts at
    QString filter;        // "Text files (*.txt);;All files (*)"
    // Save: added to a name without one while the first filter is chosen
    // ("txt": "notes" is saved as "notes.txt"), before the dialog asks about
    // replacing a file.
    QString defaultSuffix;
};

// The chosen file's path; empty when the user cancels. A Save dialog asks
// itself before it lets the user pick a file that exists.
QString AskFilePath(const FileDialogRequest& request);

// Tests answer file dialogs with the path, or an empty string for Cancel.
using ScopedFileDialogAnswer = ScopedAnswer<struct FileDialogSeam, QString(const FileDialogRequest& request)>;
