#pragma once
// The command buttons that edit or copy the text or show a message.

class KeyButton;
class TextArea;

// ENTER: one line break at the very end of the text, whatever the caret.
void AppendLineBreak(TextArea& textArea);
// AGREE/CLEAR: empties the text; the button reads CLEAR from then on.
void ClearText(TextArea& textArea, KeyButton& clearButton);
// Klip!: the whole text to the clipboard, left selected, then a confirmation.
// It copies standard Unicode, so that other programs read Batak, and tells
// of characters that have no standard form; when copies keep the composing
// font's own form (OutputKeepsComposedForm) it copies the text as it stands.
void CopyWholeText(TextArea& textArea);
// About: who made the program and which font it wants.
void ShowAbout();
