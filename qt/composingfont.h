#pragma once
// The composing font draws the editor's private code points (KA at U+1BF4,
// consonant + U at Lepcha-block code points) as Batak. The build makes one
// from Noto Sans Batak, with the Latin and digits the window shows, under two
// family names: the composing font's and the window's. Each is registered for
// this process only when no font of that family is installed, so a user's own
// copy always wins.

#include <QString>
#include <QStringList>

inline constexpr const char* kComposingFontFamily = "Kelimantra FreeSerif Medium";
inline constexpr const char* kComposingFontFile = "KelimantraFreeSerifMedium.ttf";
// The same glyphs under the family the window and some keys ask for.
inline constexpr const char* kWindowFontFamily = "Kelimantra FreeSerif";
inline constexpr const char* kWindowFontFile = "KelimantraFreeSerif.ttf";

// Folders searched for the bundled fonts, in order: the executable's own
// fonts/ (a build-tree run), then the installed data folder.
QStringList ComposingFontSearchDirs();

// For each of the two families: registers the first loadable font file of
// that family found in searchDirs, unless the family is already known.
// Returns whether it registered any.
bool RegisterComposingFontIfAbsent(const QStringList& searchDirs);

// Call once, right after the QApplication is constructed and before any
// window is created.
void RegisterComposingFontIfAbsent();
