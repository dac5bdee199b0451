#pragma once
// Standard Unicode out of the text area, and the whole text converted between
// standard Unicode and the composing font's composed form.

#include "qt/menuentry.h"
#include "qt/standardunicode.h"

#include <vector>

class TextArea;

// The selection, or the whole text when nothing is selected, to the clipboard
// in standard Unicode; the text and the selection stay as they are. Tells the
// writer when characters without a standard form were left as they are.
void CopyAsStandardUnicode(TextArea& textArea);

// The whole text to the given form as one undoable step; the caret stays at
// the same character. A text already in that form is left alone.
void ConvertWholeText(TextArea& textArea, UnicodeForm to);

// Puts Batak typed in visual order into the stored order as one undoable
// step; a text that needs no change is left alone.
void FixSignOrder(TextArea& textArea);

// Underlines, wavy, the Batak signs typed in visual order, as they come.
void MarkMisorderedSigns(TextArea& textArea);

// Whether text leaving the program (Klip!, copy, cut, a drag, Save) keeps the
// composing font's own form, as the user chose (the setting [copy]
// form=composed), instead of standard Unicode.
bool OutputKeepsComposedForm();
void SetOutputKeepsComposedForm(bool composed);

// The text as it leaves the program for other programs and files: standard
// Unicode, or the code units as they are when the user chose the composing
// font's own form. Characters without a standard form stay as they are.
QString TextAsItLeaves(const QString& text);

// The text area's context-menu entries for the four commands above and the
// check box that keeps the composing font's own form in copies and files.
std::vector<MenuEntry> ConversionMenuItems(TextArea& textArea);
