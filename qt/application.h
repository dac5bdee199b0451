#pragma once
// What the program sets up once its QApplication exists, before the window.

#include <QString>
#include <QStringList>

// Names the program (desktopFileName: the installed .desktop entry, so a
// Wayland compositor shows our icon and name; empty for none), installs the
// translations of the system's language and registers the bundled fonts
// whose families are not installed.
void SetUpApplication(const QString& desktopFileName);

// The program's own arguments, without its name and, once QApplication has
// taken them out of argv, the toolkit's options: `mirong FILE` gives FILE.
QStringList ProgramArguments(int argc, const char* const* argv);
