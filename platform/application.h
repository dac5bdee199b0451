#pragma once
// The application object: creates the one main window and runs the loop.

#include "platform/form.h"

class TApplication {
public:
    void Initialize();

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

    TForm* MainForm() const { return mainForm_; }

private:
    TForm* mainForm_ = nullptr;
};

extern TApplication* Application;
