#pragma once
// The standard dialogs that ask for a file to open or a name to save under.

#include <QString>
#include <functional>

struct TFileDialogRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString caption;
    QString suggestedPath; // the folder or file the dialog starts at
    QString filter;        // "Text files (*.txt);;All files (*)"
};

// The chosen file's path; empty when the user cancels. A Save dialog asks
// itself before it lets the user pick a file that exists.
QString AskFilePath(const TFileDialogRequest& request);

// While one lives, file dialogs are answered by it instead of a user (tests):
// it returns the path, or an empty string for Cancel. The one made before it
// is back when it goes.
class ScopedFileDialogAnswer {
public:
    using Answer = std::function<QString(const TFileDialogRequest& request)>;
    explicit ScopedFileDialogAnswer(Answer answer);
    ~ScopedFileDialogAnswer();
    ScopedFileDialogAnswer(const ScopedFileDialogAnswer&) = delete;
    ScopedFileDialogAnswer& operator=(const ScopedFileDialogAnswer&) = delete;

private:
    friend QString AskFilePath(const TFileDialogRequest& request);
    Answer answer_;
    ScopedFileDialogAnswer* previous_ = nullptr;
};
