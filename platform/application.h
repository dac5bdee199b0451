#pragma once
// The application object: creates the one main window and runs the loop.

#include "platform/form.h"

#include <QString>
#include <QStringList>
#include <memory>

class QApplication;

class TApplication {
public:
    TApplication();
    ~TApplication();

    // Starts the toolkit with the program's arguments, names the program
    // (desktopFileName: the installed .desktop entry, so a Wayland compositor
    // shows our icon and name; empty for none) and registers the bundled
    // fonts whose families are not installed.
    void Initialize(int& argc, char** argv, const QString& desktopFileName);

    // The program's own arguments, without its name and the toolkit's
    // options, as Initialize got them: `mirong FILE` gives FILE.
    QStringList Arguments() const { return arguments_; }

    // Allocates the window, makes `reference` point at it, then runs its
    // OnCreate, so that code inside the creation handler can reach it.
    template <class Form>
    void CreateForm(Form*& reference)
    {
        reference = new Form();
        if (!mainForm_)
            mainForm_ = reference;
        reference->DoCreate();
    }

    // Shows the main window and dispatches events until it is closed.
    int Run();

private:
    std::unique_ptr<QApplication> app_;
    TForm* mainForm_ = nullptr;
    QStringList arguments_;
};

extern TApplication* Application;
