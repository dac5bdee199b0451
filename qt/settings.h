#pragma once
// The settings the editor remembers between runs, in
// $XDG_CONFIG_HOME/mirong/mirong.conf (~/.config/mirong/mirong.conf when the
// variable is unset, empty or not an absolute path), an INI file. A missing,
// unreadable or damaged file reads as the defaults and never stops the
// program; a failed write is dropped silently.

#include "core/document/settingsfile.h"

#include <QString>

// The configuration file's path, as the environment says now.
QString SettingsFilePath();

// The typing style's setting text (core/typing/typingstyle.h names them); empty
// when none is stored or the file cannot be read.
QString ReadTypingStyleSetting();
void WriteTypingStyleSetting(const QString& setting);

// The form text leaves the program in (Klip!, copy, cut, a drag, Save):
// "composed" for the composing font's own form; anything else (the default)
// for standard Unicode. Stored as [copy] form, the key Klip! alone used first.
QString ReadCopyFormSetting();
void WriteCopyFormSetting(const QString& form);

// The program's settings as the file gives them, with the fallbacks for a
// missing, unknown or damaged value (core/document/settingsfile.h decides).
ProgramSettings ReadProgramSettings();
