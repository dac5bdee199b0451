#pragma once
// The main window on Win32: the designed layout scaled to the monitor's DPI,
// the character keys and command buttons, the text area, and Batak mode's
// key path through the core's typing engine.

#include "core/document/recoverypolicy.h"
#include "core/editing/wholetext.h"
#include "core/script/components.h"
#include "core/script/standardform.h"
#include "core/typing/editorkeys.h"
#include "win32/fonts.h"
#include "win32/textarea.h"
#include "win32/windowdocument.h"

#include <windows.h>
#include <oleacc.h>

#include <array>
#include <optional>
#include <string>

// The window is the text surface and the on-screen keys of the core's
// EditorKeys, which decides what each key and click writes.
class MainWindow : private TextSurface, private OnScreenKeys {
public:
    // Makes the window, hidden, and writes the start-up text.
    static MainWindow* Create(HINSTANCE instance);
    void Show(int showCommand);
    // Once the window shows: the text a program left unsaved is offered, or
    // the file named on the command line opens.
    void OpenAtStart(const std::wstring& commandLineFile);

    // The message loop's look at each message before it is dispatched; true
    // when the message was used up here.
    bool PreviewMessage(MSG& message);
    void AfterDispatch(const MSG& message);

    HWND Handle() const { return window_; }

private:
    explicit MainWindow(HWND window);
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    void CreateComponents();
    void ApplyDpi(UINT dpi);
    void ApplyFonts();
    void RunStartup();

    HWND Control(ComponentId id) const { return controls_[id.Index()]; }
    std::optional<ComponentId> ComponentOf(HWND control) const;
    // Runs the component's click handler at once, as a mouse click would.
    void Click(ComponentId id);
    void SetCaption(ComponentId id, const std::u16string& caption);
    bool ComposingFontInForce() const;

    void CopyWholeText();
    void ChooseTextFont();
    // The whole text rewritten as one step, the caret where the core says.
    void ConvertWholeText(UnicodeForm to);
    void FixSignOrder();
    void ReplaceWholeText(std::size_t oldLength, const std::optional<RewrittenText>& rewritten);
    // The selection, or the whole text, to the clipboard in standard Unicode.
    void CopyAsStandard();
    void TellClipboardUnavailable();
    void ClearText();
    void SwitchTypingMode();
    // The Mode button's caption, and a font in which it fits the button.
    void ShowModeCaption();
    int ModeButtonFontHeight();
    void ShowTypingStyleMenu(POINT at);
    void ShowTextMenu(POINT at);
    void AddTypingStyleItems(HMENU menu) const;
    bool RunMenuCommand(UINT command);
    void CopySelection(bool cut);
    static LRESULT CALLBACK TextAreaProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR self);
    void MoveFocusInTabOrder(bool backwards);

    bool KeyDown(const MSG& message);
    // The text surface and the keys, as EditorKeys asks of them.
    std::u16string TextBeforeSelection(std::size_t count) const override;
    std::u16string ShownLineBeforeSelection(std::size_t count) const override;
    std::pair<std::size_t, std::size_t> SelectionNow() const override;
    bool InComposingFont() const override;
    void Apply(const KeyAnswer& answer) override;
    void KeyWritten(ComponentId key, std::u16string_view caption) override;
    void ReportFonts() const;
    // The accessible names, descriptions and tooltips, which follow the
    // text's font (for Ka and vowel sign U), the mode and the typing style.
    void DescribeButtons();
    void Describe(ComponentId id, const std::u16string& name, const std::u16string& description);

    HWND window_;
    HWND tooltips_ = nullptr;
    // Gives the controls their accessible names (null where COM has none).
    IAccPropServices* accessibility_ = nullptr;
    std::array<HWND, kComponentCount> controls_{};
    std::array<std::wstring, kComponentCount> fontNames_{};
    std::optional<TextArea> textArea_;
    std::optional<WindowDocument> document_;
    // When the recovery copy is written: a second after the last change, at
    // least every few seconds while changes go on.
    RecoverySchedule recoverySchedule_;
    FontCache fonts_;
    UINT dpi_ = 96;
    std::u16string textFontName_;
    int textFontSize_ = 18;
    EditorKeys keys_{*this, *this};
};
