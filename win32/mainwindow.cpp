/*
 * Builds the main window from the layout table and turns its messages into edits of one text area.
 * Create makes the controls, applies settings and DPI, and plays the start-up clicks. From then on
 * PreviewMessage sees a queued message before it is dispatched, Handle takes what reaches the
 * window, and TextAreaProc takes some of the edit control's messages first. controls_ and
 * fontNames_ are both indexed by ComponentId, and the text font's name and size drive the fonts,
 * the descriptions and the printing. After a change to a font name, the text size or the DPI,
 * ApplyFonts has to run.
 */
#include "win32/mainwindow.h"

#include "core/editing/fontchoice.h"
#include "core/editing/klip.h"
#include "core/editing/standardcopy.h"
#include "core/editing/standardformmessage.h"
#include "core/editing/wholetext.h"
#include "core/script/composingfontname.h"
#include "core/script/keytable.h"
#include "core/script/layouttable.h"
#include "core/script/startuptext.h"
#include "core/script/vowelsignu.h"
#include "core/texts/messages.h"
#include "core/typing/phoneticrules.h"
#include "core/texts/documenttexts.h"
#include "win32/accessiblekeys.h"
#include "win32/clipboard.h"
#include "win32/commands.h"
#include "win32/keystrokes.h"
#include "win32/printing.h"
#include "win32/settings.h"
#include "win32/translator.h"
#include "win32/widetext.h"

#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
constexpr wchar_t kWindowClass[] = L"MirongMainWindow";
constexpr wchar_t kMessageTitle[] = L"Mirong";
constexpr int kFirstControlId = 1000;
constexpr UINT kFirstStyleCommand = MIRONG_FIRST_STYLE_COMMAND;
enum TextMenuCommand : UINT {
    // The commands with a keyboard shortcut (mirong.rc).
    kNewCommand = MIRONG_NEW_COMMAND,
    kOpenCommand = MIRONG_OPEN_COMMAND,
    kSaveCommand = MIRONG_SAVE_COMMAND,
    kSaveAsCommand = MIRONG_SAVE_AS_COMMAND,
    kCopyAsStandardCommand = MIRONG_COPY_AS_STANDARD_COMMAND,
    // The commands without a shortcut count up from here to 3110, clear of 3000 to 3004 above and
    // of the typing styles, which start at 2000.
    kSavePdfCommand = 3100,
    kUndoCommand,
    kCutCommand,
    kCopyCommand,
    kPasteCommand,
    kDeleteCommand,
    kSelectAllCommand,
    kConvertToStandardCommand,
    kConvertToComposedCommand,
    kFixSignOrderCommand,
    kCopyFormCommand,
};
constexpr DWORD kWindowStyle = WS_OVERLAPPEDWINDOW;
// Runs out when the recovery copy may be due (RecoverySchedule says when).
constexpr UINT_PTR kRecoveryTimer = 1;

// Layout pixels are given at 96 per inch: 100 of them at 144 DPI become 150. MulDiv rounds to the
// nearest pixel.
int Scaled(int pixels, UINT dpi)
{
    return MulDiv(pixels, static_cast<int>(dpi), 96);
}

const ComponentLayout& LayoutOf(ComponentId id)
{
    // Relies on the table's rows standing in the order of the component indexes.
    return kComponentLayout[id.Index()];
}

// The height of a font of `points` at 96 pixels per inch, as the layout's
// heights are given.
int PixelHeightOfPoints(int points)
{
    // 18 points become 24 pixels, returned as -24, since a negative height means the em height to
    // GDI.
    return -MulDiv(points, 96, 72);
}

// The keys the font button gives the text font: those start-up gives it,
// with btXa in btRiak's place, so that btRiak keeps the start-up family.
constexpr std::array<ComponentId, kStartupFontKeys.size()> kFontSelectionKeys = [] {
    std::array<ComponentId, kStartupFontKeys.size()> keys = kStartupFontKeys;
    for (ComponentId& key : keys) {
        if (key == ComponentId("btRiak"))
            key = ComponentId("btXa");
    }
    return keys;
}();

std::u16string Decimal(int value)
{
    const std::wstring digits = std::to_wstring(value);
    return std::u16string(digits.begin(), digits.end());
}

// A button's caption as Windows draws it: a line break is CR LF.
std::u16string WithWindowsBreaks(std::u16string_view caption)
{
    std::u16string out;
    // "a\nb" becomes "a\r\nb". The caption must come with bare line feeds, as one that already had
    // CR LF would get a second CR.
    for (const char16_t unit : caption) {
        if (unit == u'\n')
            out += u'\r';
        out += unit;
    }
    return out;
}
} // namespace

// Returns null when the window cannot be made. The order of the steps matters: the components must
// exist before the settings reach document_, and the settings must be in place before the first
// layout, because the Mode button's font height depends on the typing style.
MainWindow* MainWindow::Create(HINSTANCE instance)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kWindowClass;
    windowClass.hIcon = LoadIconW(instance, L"MIRONG");
    RegisterClassExW(&windowClass);
    HWND window = CreateWindowExW(0, kWindowClass, L"", kWindowStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    if (!window)
        return nullptr;
    auto* mainWindow = new MainWindow(window);
    // Messages sent during CreateWindowExW found no pointer here and went to DefWindowProcW. From
    // now on they reach Handle, although textArea_ stays empty until CreateComponents fills it;
    // the EN_CHANGE branch checks for that.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(mainWindow));
    mainWindow->CreateComponents();
    const ProgramSettings settings = ReadProgramSettings();
    mainWindow->keys_.SetStyle(settings.typingStyle);
    mainWindow->document_->keepsComposedForm = settings.copyKeepsComposedForm;
    const UINT dpi = GetDpiForWindow(window);
    // Sets dpi_ before the window is resized below, because WM_GETMINMAXINFO works out the
    // smallest size from it.
    mainWindow->ApplyDpi(dpi);
    // The designed place and client size, in pixels at the monitor's DPI.
    RECT bounds{0, 0, Scaled(kWindowLayout.clientWidth, dpi), Scaled(kWindowLayout.clientHeight, dpi)};
    // Grows the client size by the frame and caption. The left and top edges can turn negative, so
    // the outer size is right minus left and bottom minus top.
    AdjustWindowRectExForDpi(&bounds, kWindowStyle, FALSE, 0, dpi);
    SetWindowPos(window, nullptr, Scaled(kWindowLayout.left, dpi), Scaled(kWindowLayout.top, dpi),
                 bounds.right - bounds.left, bounds.bottom - bounds.top, SWP_NOZORDER | SWP_NOACTIVATE);
    mainWindow->RunStartup();
    // Comes after RunStartup, which puts the composing font in force; the names and descriptions
    // depend on that.
    mainWindow->DescribeButtons();
    // Files dragged in from Explorer open as File > Open would open them.
    DragAcceptFiles(window, TRUE);
    // The start-up text counts as unchanged.
    mainWindow->document_->MarkKept();
    return mainWindow;
}

MainWindow::MainWindow(HWND window) : window_(window)
{
    // In force only until RunStartup sets the composing font's family; the first ApplyFonts,
    // called through ApplyDpi, still uses this name.
    textFontName_ = std::u16string(u"Batak-Unicode");
}

void MainWindow::Show(int showCommand)
{
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
    // The first control in tab order takes the focus, as on activation.
    SetFocus(Control("Button3"));
    ReportFonts();
}

void MainWindow::OpenAtStart(const std::wstring& commandLineFile)
{
    // A left text is offered first. When OfferLeftText returns true, the file from the command
    // line is not opened here.
    if (!document_->OfferLeftText(commandLineFile) && !commandLineFile.empty())
        document_->OpenFile(commandLineFile, false);
}

// Makes one child window per row of the layout table, all of size zero: ApplyDpi places them and
// gives them their fonts later. Each handle is stored at its component's index, which ComponentOf
// relies on to get from a handle back to its component.
void MainWindow::CreateComponents()
{
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE));
    for (const ComponentLayout& row : kComponentLayout) {
        const std::size_t index = row.id.Index();
        const HMENU id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + index));
        HWND control = nullptr;
        if (row.kind == ComponentKind::Memo) {
            // Word wrap (no horizontal scrolling) and a vertical scroll bar only.
            control = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_CLIPSIBLINGS
                                          | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | ES_NOHIDESEL,
                                      0, 0, 0, 0, window_, id, instance, nullptr);
            // Zero stands for the largest length the control allows; without this call it would
            // stop typing and pasting at its default limit of about 32,000 characters.
            SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
            // The id 1 and the procedure together identify this subclass; TextAreaProc removes it
            // with the same pair.
            SetWindowSubclass(control, TextAreaProc, 1, reinterpret_cast<DWORD_PTR>(this));
            // The text area has to exist before document_, which is constructed with a reference
            // to it.
            textArea_.emplace(control);
            document_.emplace(window_, *textArea_, std::u16string(kWindowTitle));
        } else {
            // The Mode button names the variety typed on a second line.
            const DWORD lines = row.id == ComponentId("Button4") ? BS_MULTILINE : 0;
            control = CreateWindowExW(0, L"BUTTON", Wide(row.caption),
                                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | BS_PUSHBUTTON | lines,
                                      0, 0, 0, 0, window_, id, instance, nullptr);
            EnableWindow(control, row.enabled);
        }
        controls_[index] = control;
        // A row that names no font of its own takes the window's. ApplyFonts reads these names,
        // and start-up and the font button overwrite some of them.
        fontNames_[index] = WideFromAscii(row.fontName.empty() ? kWindowLayout.fontName : row.fontName);
    }
    // A component later in the table lies above an earlier one where they overlap.
    for (HWND control : controls_)
        SetWindowPos(control, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    // One tooltip control serves every button; it shows even while the
    // window is not active, as the Qt window's do.
    tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                                instance, nullptr);
    for (const ComponentLayout& row : kComponentLayout) {
        if (row.kind != ComponentKind::Button)
            continue;
        TOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        // TTF_IDISHWND makes uId the button's handle, and TTF_SUBCLASS lets the tooltip watch the
        // button's mouse messages itself. Describe finds the tool again by the same hwnd and uId.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window_;
        tool.uId = reinterpret_cast<UINT_PTR>(Control(row.id));
        tool.lpszText = const_cast<wchar_t*>(L"");
        SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    // Needs COM running on this thread, which wWinMain sees to. On failure the pointer stays null;
    // Describe then skips the accessible properties but still sets the tooltips.
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void**>(&accessibility_))))
        accessibility_ = nullptr;
}

// An empty name or description is not set as a property, so that the control keeps the name
// Windows derives from its caption. The tooltip, in contrast, is always updated for a button; the
// text area has none.
void MainWindow::Describe(ComponentId id, const std::u16string& name, const std::u16string& description)
{
    HWND control = Control(id);
    if (accessibility_) {
        if (!name.empty())
            accessibility_->SetHwndPropStr(control, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME, Wide(name));
        if (!description.empty())
            accessibility_->SetHwndPropStr(control, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_DESCRIPTION,
                                           Wide(description));
    }
    if (LayoutOf(id).kind != ComponentKind::Button)
        return;
    const std::wstring tip = WideString(description);
    TOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = const_cast<wchar_t*>(tip.c_str());
    SendMessageW(tooltips_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

// Builds the names and descriptions from the typing mode, the typing style and the text font, so
// it must run again when one of these changes, as ChooseTextFont, SwitchTypingMode and
// RunMenuCommand do.
void MainWindow::DescribeButtons()
{
    // Long descriptions wrap rather than run across the screen.
    SendMessageW(tooltips_, TTM_SETMAXTIPWIDTH, 0, Scaled(400, dpi_));
    Describe("TntMemo1", Tr("Form1", "Text"), u"");
    const bool composingFont = ComposingFontInForce();
    for (const KeyRow& row : kKeyTable)
        Describe(row.key, KeyAccessibleName(row, composingFont), KeyDescription(row, composingFont));
    // A command button's caption is its name.
    for (const ComponentLayout& row : kComponentLayout) {
        if (row.kind == ComponentKind::Button && !FindKeyRow(row.id) && row.id != ComponentId("Button4"))
            Describe(row.id, u"", DescriptionOfCommand(row.id));
    }
    // The Mode button is left out of the loop above because its caption changes with the mode and
    // style; it gets a name of its own.
    Describe("Button4", ModeButtonName(keys_.BatakMode(), keys_.Style()), ModeButtonDescription(keys_.Style()));
}

// Places are worked out from the layout table, not from where the controls are now, so rounding
// does not add up over several DPI changes.
void MainWindow::ApplyDpi(UINT dpi)
{
    // A DPI of 0, which GetDpiForWindow returns on failure, would scale every size to nothing.
    dpi_ = dpi == 0 ? 96 : dpi;
    for (const ComponentLayout& row : kComponentLayout) {
        SetWindowPos(Control(row.id), nullptr, Scaled(row.left, dpi_), Scaled(row.top, dpi_),
                     Scaled(row.width, dpi_), Scaled(row.height, dpi_), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ApplyFonts();
}

void MainWindow::ApplyFonts()
{
    for (const ComponentLayout& row : kComponentLayout) {
        const std::size_t index = row.id.Index();
        const bool isTextArea = row.kind == ComponentKind::Memo;
        // Three sources of height: the text area's point size (18 points give -24), the fitted
        // height of the Mode button, and the table's own height for the rest.
        const int height = isTextArea                      ? PixelHeightOfPoints(textFontSize_)
                           : row.id == ComponentId("Button4") ? ModeButtonFontHeight()
                                                              : row.fontHeight;
        const std::wstring family = isTextArea ? WideString(textFontName_) : fontNames_[index];
        HFONT font = fonts_.Get(family, height, row.bold, dpi_);
        // WM_SETFONT does not hand over the font: it stays the cache's, and the control merely
        // uses it.
        SendMessageW(controls_[index], WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
    // Only now, with every control switched to a font for dpi_, can those made for another DPI be
    // deleted; earlier, controls would still be drawing with them.
    fonts_.KeepOnly(dpi_);
}

// Writes the opening text by clicking the keys in code, through the same Click as the user's
// mouse, so that the showcase and the demonstration word are composed by the same rules as typed
// text.
void MainWindow::RunStartup()
{
    textFontName_ = std::u16string(kComposingFontFamilyName);
    textFontSize_ = 18;
    SetWindowTextW(window_, Wide(kWindowTitle));
    // The font comes first: Ka and vowel sign U follow the text area's font.
    for (ComponentId key : kStartupFontKeys)
        fontNames_[key.Index()] = WideString(textFontName_);
    ApplyFonts();

    TextArea& text = *textArea_;
    // The text is rewritten many times below; with redrawing off, the steps between are not
    // painted.
    SendMessageW(text.Handle(), WM_SETREDRAW, FALSE, 0);
    for (ComponentId key : kShowcaseKeys)
        Click(key);
    text.AppendLine(u"");
    for (ComponentId key : kDemonstrationWord)
        Click(key);
    text.SetText(text.Text() + std::u16string(kTitleText));
    text.AppendLine(u"");
    text.AppendLine(u"");
    text.AppendLine(std::u16string(kNoticeSentence));
    text.AppendLine(u"");
    std::u16string notice;
    for (std::u16string_view piece : kStartupNotice)
        notice += piece;
    text.SetText(text.Text() + notice);
    // Turning redrawing on again paints nothing by itself, hence the InvalidateRect that follows.
    SendMessageW(text.Handle(), WM_SETREDRAW, TRUE, 0);
    InvalidateRect(text.Handle(), nullptr, TRUE);
    // The text the window opens with is where the user's history begins.
    text.ClearUndo();
}

// Empty for a window that is not one of the components, so callers must check before using the
// result.
std::optional<ComponentId> MainWindow::ComponentOf(HWND control) const
{
    const auto found = std::find(controls_.begin(), controls_.end(), control);
    if (found == controls_.end())
        return std::nullopt;
    return ComponentId::AtIndex(static_cast<std::size_t>(found - controls_.begin()));
}

bool MainWindow::ComposingFontInForce() const
{
    // Goes by the name chosen, not by the face GDI draws with; a substituted font still counts as
    // the composing font here.
    return IsComposingFontName(textFontName_);
}

void MainWindow::SetCaption(ComponentId id, const std::u16string& caption)
{
    SetWindowTextW(Control(id), Wide(caption));
}

// Serves both BN_CLICKED and the start-up sequence. Keys and the space go to keys_, the other
// branches act on the window directly, and an id that matches none is ignored.
void MainWindow::Click(ComponentId id)
{
    if (FindKeyRow(id) || id == ComponentId("btSpasi")) {
        keys_.Click(id);
    } else if (id == ComponentId("btEnter")) {
        textArea_->AppendLine(u"");
    } else if (id == ComponentId("btKlip")) {
        CopyWholeText();
    } else if (id == ComponentId("Button1")) {
        const std::u16string about = std::u16string(kAboutProduct) + u" " + std::u16string(kAboutMaker) + u" "
                                     + std::u16string(kAboutFont);
        MessageBoxW(window_, Wide(about), kMessageTitle, MB_OK);
    } else if (id == ComponentId("Button3")) {
        ClearText();
    } else if (id == ComponentId("Button4")) {
        SwitchTypingMode();
    } else if (id == ComponentId("Button2")) {
        ChooseTextFont();
    } else if (id == ComponentId("btnPrint")) {
        PrintLines(window_, *textArea_, textFontName_, textFontSize_);
    }
    // The designed window's "i" does nothing.
}

void MainWindow::CopyWholeText()
{
    TextArea& text = *textArea_;
    const std::u16string whole = text.Text();
    // The whole text is left selected after the copy.
    text.Select(0, whole.size());
    const KlipCopy copy = KlipOf(whole, document_->keepsComposedForm);
    // "Copied" only once the clipboard took the text.
    bool copied = true;
    if (copy.copiesAsItStands)
        copied = SetClipboardUnicodeText(window_, whole);
    // When both flags are set, this second call replaces what the first one wrote: the clipboard
    // ends with the standard form, and copied tells whether this call succeeded.
    if (copy.setsClipboard)
        copied = SetClipboardUnicodeText(window_, copy.standardText);
    if (!copied) {
        TellClipboardUnavailable();
        return;
    }
    MessageBoxW(window_, Wide(kCopiedMessage), kMessageTitle, MB_OK);
    // Shown after the "copied" message: the copy stands, and this tells about the part of it that
    // has no standard form.
    if (copy.withoutStandardForm > 0)
        MessageBoxW(window_, Wide(NoStandardFormMessage(copy.standardText, WindowsTranslator::Instance())),
                    kMessageTitle, MB_OK);
}

void MainWindow::ChooseTextFont()
{
    // The dialog opens at the text's own font, so OK without a change changes nothing.
    HDC screen = GetDC(nullptr);
    const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    LOGFONTW font{};
    // The dialog turns this height back into points by the screen's resolution, so that is used
    // here rather than dpi_: 18 points at 96 per inch give -24.
    font.lfHeight = -MulDiv(textFontSize_, pixelsPerInch, 72);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    // The structure starts zeroed and at most 31 units are copied into its 32, so the name always
    // ends in a NUL.
    WideString(textFontName_).copy(font.lfFaceName, LF_FACESIZE - 1);
    CHOOSEFONTW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = window_;
    dialog.lpLogFont = &font;
    dialog.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS;
    const bool confirmed = ChooseFontW(&dialog) != FALSE;
    if (confirmed) {
        // Only the family and the size are used.
        textFontName_ = U16(font.lfFaceName);
        // iPointSize counts tenths of a point: 180 gives 18, and a fraction is dropped, so 105
        // gives 10.
        textFontSize_ = dialog.iPointSize / 10;
    }
    // From here on a cancelled dialog takes the same path: the caption and the keys, btXa among
    // them, are set to the text's font, which is then the unchanged one.
    SetCaption("Button2", u"Font:" + textFontName_ + u"(" + Decimal(textFontSize_) + u")");
    for (ComponentId key : kFontSelectionKeys)
        fontNames_[key.Index()] = WideString(textFontName_);
    ApplyFonts();
    DescribeButtons();
    if (OffersStandardUnicodeAfterFontDialog(confirmed, textFontName_, textArea_->Text())
        && MessageBoxW(window_, Wide(Tr(kConvertToStandardQuestion)), kMessageTitle, MB_YESNO | MB_ICONQUESTION)
               == IDYES)
        ConvertWholeText(UnicodeForm::Standard);
}

// Passes the selection's start along so that the rewritten text can come with a caret position,
// and the old length so that ReplaceWholeText can select exactly what was read.
void MainWindow::ConvertWholeText(UnicodeForm to)
{
    const std::u16string old = textArea_->Text();
    ReplaceWholeText(old.size(), WholeTextConverted(old, textArea_->SelStart(), to));
}

void MainWindow::FixSignOrder()
{
    const std::u16string old = textArea_->Text();
    ReplaceWholeText(old.size(), SignOrderFixed(old, textArea_->SelStart()));
}

// An empty rewritten leaves text, selection and undo history as they are. oldLength must be the
// length of the text still in the control, so nothing may change it between reading and this call.
void MainWindow::ReplaceWholeText(std::size_t oldLength, const std::optional<RewrittenText>& rewritten)
{
    if (!rewritten)
        return;
    // One step, which the control's undo takes back.
    TextArea& text = *textArea_;
    text.Select(0, oldLength);
    text.ReplaceSelection(rewritten->text);
    // The caret is an offset into the new text, so it can be set only after the replacement.
    text.Select(rewritten->caret, 0);
}

void MainWindow::ClearText()
{
    // A step of its own, which undo takes back; a multi-line EDIT control
    // reports no change for a whole new text (WM_SETTEXT), so not that.
    TextArea& text = *textArea_;
    text.Select(0, text.Length());
    text.ReplaceSelection(u"");
    SetCaption("Button3", u"CLEAR");
}

void MainWindow::SwitchTypingMode()
{
    // The mode changes first, because the caption, its font height and the descriptions are all
    // read from keys_. The focus then goes to the text, so that typing can go on at once.
    keys_.SwitchMode();
    ShowModeCaption();
    DescribeButtons();
    SetFocus(textArea_->Handle());
}

// Sets the font along with the caption, since a caption that gains or loses its second line needs
// another height. ApplyFonts does the same for the Mode button when the DPI or a font changes.
void MainWindow::ShowModeCaption()
{
    SetCaption("Button4", WithWindowsBreaks(ModeCaption(keys_.BatakMode(), keys_.Style())));
    const ComponentLayout& row = LayoutOf(ComponentId("Button4"));
    HFONT font = fonts_.Get(fontNames_[row.id.Index()], ModeButtonFontHeight(), row.bold, dpi_);
    SendMessageW(Control(row.id), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

int MainWindow::ModeButtonFontHeight()
{
    // One line keeps the designed font; two lines (the variety named) take
    // the largest cell height at which both fit the button's designed size.
    const ComponentLayout& row = LayoutOf(ComponentId("Button4"));
    const std::u16string caption = ModeCaption(keys_.BatakMode(), keys_.Style());
    const std::size_t lineBreak = caption.find(u'\n');
    if (lineBreak == std::u16string::npos)
        return row.fontHeight;
    // The room a push button leaves for its label: its edge and focus frame.
    const int margin = 4;
    // The margin comes off both sides before scaling: a button of 88 by 48 at 144 DPI leaves 80 by
    // 40, which scales to 120 by 60.
    const SIZE room{Scaled(row.width - 2 * margin, dpi_), Scaled(row.height - 2 * margin, dpi_)};
    HDC dc = GetDC(window_);
    int height = row.fontHeight;
    // Tries each height from the designed one down to 8 and stops at the first that fits. If none
    // does, the loop ends at 7, which is returned without being measured.
    for (; height > 7; --height) {
        // Each height tried stays in the cache, so measuring again at the same DPI creates no new
        // fonts.
        HGDIOBJ old = SelectObject(dc, fonts_.Get(fontNames_[row.id.Index()], height, row.bold, dpi_));
        SIZE first{}, second{};
        GetTextExtentPoint32W(dc, Wide(caption), static_cast<int>(lineBreak), &first);
        // Measures the lines separately, without the break. For "AB\nCDE" the break is at 2, so
        // the first line has 2 units and the second starts at 3 and has 6 - 2 - 1 = 3.
        GetTextExtentPoint32W(dc, Wide(caption) + lineBreak + 1, static_cast<int>(caption.size() - lineBreak - 1),
                              &second);
        // Takes the cached font out of the DC before the next one is tried or the DC is released.
        SelectObject(dc, old);
        if (std::max(first.cx, second.cx) <= room.cx && first.cy + second.cy <= room.cy)
            break;
    }
    ReleaseDC(window_, dc);
    return height;
}

void MainWindow::AddTypingStyleItems(HMENU menu) const
{
    for (std::size_t i = 0; i < kTypingStyles.size(); ++i) {
        const TypingStyleRow& row = kTypingStyles[i];
        const UINT flags = MF_STRING | (row.style == keys_.Style() ? MF_CHECKED : MF_UNCHECKED);
        // The command carries the row's index, the item at index 1 being 2001; RunMenuCommand
        // subtracts the base again to find the row.
        AppendMenuW(menu, flags, kFirstStyleCommand + i, Wide(Tr("TypingStyle", row.menuText)));
    }
}

void MainWindow::ShowTypingStyleMenu(POINT at)
{
    HMENU menu = CreatePopupMenu();
    AddTypingStyleItems(menu);
    // TPM_RETURNCMD returns the choice instead of sending WM_COMMAND, so it is run by hand below.
    // A dismissed menu returns 0, which RunMenuCommand does not know and ignores.
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, window_, nullptr));
    DestroyMenu(menu);
    RunMenuCommand(chosen);
}

void MainWindow::ShowTextMenu(POINT at)
{
    // The file commands, the editing commands, the typing styles.
    HWND edit = textArea_->Handle();
    const bool selected = textArea_->SelLength() > 0;
    // Text after a tab is set in the menu's shortcut column. It is only a label: the keys
    // themselves are handled elsewhere, by the accelerator table or the edit control.
    const auto item = [](HMENU menu, UINT command, const std::u16string& text, const wchar_t* shortcut, bool enabled) {
        std::wstring caption = WideString(text);
        if (shortcut)
            caption += std::wstring(L"\t") + shortcut;
        AppendMenuW(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), command, caption.c_str());
    };
    HMENU menu = CreatePopupMenu();
    item(menu, kNewCommand, Tr("Document", "&New"), L"Ctrl+N", true);
    item(menu, kOpenCommand, Tr("Document", "&Open\u2026"), L"Ctrl+O", true);
    item(menu, kSaveCommand, Tr("Document", "&Save"), L"Ctrl+S", true);
    item(menu, kSaveAsCommand, Tr("Document", "Save &As\u2026"), L"Ctrl+Shift+S", true);
    item(menu, kSavePdfCommand, Tr("Document", "Save as &PDF\u2026"), nullptr, true);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    item(menu, kUndoCommand, Tr("QWidgetTextControl", "&Undo"), L"Ctrl+Z", SendMessageW(edit, EM_CANUNDO, 0, 0) != 0);
    item(menu, kCutCommand, Tr("QWidgetTextControl", "Cu&t"), L"Ctrl+X", selected);
    item(menu, kCopyCommand, Tr("QWidgetTextControl", "&Copy"), L"Ctrl+C", selected);
    item(menu, kPasteCommand, Tr("QWidgetTextControl", "&Paste"), L"Ctrl+V", IsClipboardFormatAvailable(CF_UNICODETEXT));
    item(menu, kDeleteCommand, Tr("QWidgetTextControl", "Delete"), nullptr, selected);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    item(menu, kSelectAllCommand, Tr("QWidgetTextControl", "Select All"), L"Ctrl+A", GetWindowTextLengthW(edit) > 0);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    // The conversions, as the Qt window has them.
    item(menu, kCopyAsStandardCommand, Tr("Conversion", "Copy as &standard Unicode"), L"Ctrl+Shift+C", true);
    item(menu, kConvertToStandardCommand, Tr("Conversion", "Convert to standard &Unicode"), nullptr, true);
    item(menu, kConvertToComposedCommand, Tr("Conversion", "Convert to &composed form"), nullptr, true);
    item(menu, kFixSignOrderCommand, Tr("Conversion", "Fix the order of Batak signs"), nullptr, true);
    AppendMenuW(menu, MF_STRING | (document_->keepsComposedForm ? MF_CHECKED : MF_UNCHECKED), kCopyFormCommand,
                Wide(Tr("Conversion", "Copies and files keep the composing font's own form")));
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    HMENU styles = CreatePopupMenu();
    AddTypingStyleItems(styles);
    // With MF_POPUP the id argument is the submenu's handle. The submenu then belongs to this menu
    // and must not be destroyed separately.
    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(styles), Wide(Tr("TypingStyle", "Batak typing")));
    // Both coordinates are -1 when the menu was asked for from the keyboard; it then opens at the
    // text area's top left corner.
    if (at.x == -1 && at.y == -1) {
        RECT bounds{};
        GetWindowRect(edit, &bounds);
        at = {bounds.left, bounds.top};
    }
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, window_, nullptr));
    DestroyMenu(menu); // with its submenu
    RunMenuCommand(chosen);
}

// The one place where menu commands are carried out, for the popup menus and for the shortcuts
// that arrive as WM_COMMAND. Returns false for a command it does not know, 0 included.
bool MainWindow::RunMenuCommand(UINT command)
{
    HWND edit = textArea_->Handle();
    // The range of styles grows with the table, so it must stay below MIRONG_NEW_COMMAND at 3000.
    if (command >= kFirstStyleCommand && command < kFirstStyleCommand + kTypingStyles.size()) {
        const TypingStyleRow& row = kTypingStyles[command - kFirstStyleCommand];
        // The style is set before the caption and the descriptions are renewed, since both read it
        // back from keys_. It is also written to the settings, from which Create restores it.
        keys_.SetStyle(row.style);
        WriteSetting(kTypingStyleKey, row.setting);
        ShowModeCaption();
        DescribeButtons();
        return true;
    }
    if (command == kCopyFormCommand) {
        // The menu's check mark is read from this flag each time the menu is built, so nothing
        // else needs updating.
        document_->keepsComposedForm = !document_->keepsComposedForm;
        WriteSetting(kCopyFormKey, document_->keepsComposedForm ? kComposedCopyForm : u"standard");
        return true;
    }
    switch (command) {
    case kNewCommand: document_->New(); break;
    case kOpenCommand: document_->Open(); break;
    case kSaveCommand: document_->Save(); break;
    case kSaveAsCommand: document_->SaveAs(); break;
    case kSavePdfCommand:
        // An empty path means no PDF was written, and the document is not told of one.
        if (const std::wstring pdf = SaveLinesAsPdf(window_, *textArea_, textFontName_, textFontSize_,
                                                    document_->PdfDialogStart());
            !pdf.empty())
            document_->PdfWritten(pdf);
        break;
    case kUndoCommand: SendMessageW(edit, EM_UNDO, 0, 0); break;
    // Cut and Copy use CopySelection, so that the text leaves in the form the user chose; the
    // control's own copy would put it out unconverted. Undo, Paste and Delete need no conversion
    // and go straight to the control.
    case kCutCommand: CopySelection(true); break;
    case kCopyCommand: CopySelection(false); break;
    case kPasteCommand: SendMessageW(edit, WM_PASTE, 0, 0); break;
    case kDeleteCommand: SendMessageW(edit, WM_CLEAR, 0, 0); break;
    case kSelectAllCommand: textArea_->Select(0, static_cast<std::size_t>(GetWindowTextLengthW(edit))); break;
    case kCopyAsStandardCommand: CopyAsStandard(); break;
    case kConvertToStandardCommand: ConvertWholeText(UnicodeForm::Standard); break;
    case kConvertToComposedCommand: ConvertWholeText(UnicodeForm::Composed); break;
    case kFixSignOrderCommand: FixSignOrder(); break;
    default: return false;
    }
    return true;
}

void MainWindow::CopySelection(bool cut)
{
    TextArea& text = *textArea_;
    // With nothing selected, the clipboard keeps what it holds.
    if (text.SelLength() == 0)
        return;
    const std::u16string selected = text.Text().substr(text.SelStart(), text.SelLength());
    // Other programs read Batak in standard Unicode, unless the user chose otherwise.
    if (!SetClipboardUnicodeText(window_, TextAsItLeaves(selected, document_->keepsComposedForm))) {
        TellClipboardUnavailable();
        return;
    }
    // Reached only once the clipboard has the text, so a failed cut deletes nothing.
    if (cut)
        text.ReplaceSelection(u"");
}

// Unlike CopySelection, pays no heed to keepsComposedForm: the user asks for the standard form
// here by name.
void MainWindow::CopyAsStandard()
{
    const TextArea& text = *textArea_;
    const StandardCopy copy = StandardCopyOf(text.Text(), text.SelStart(), text.SelLength());
    if (!SetClipboardUnicodeText(window_, copy.text)) {
        TellClipboardUnavailable();
        return;
    }
    if (copy.withoutStandardForm > 0)
        MessageBoxW(window_, Wide(NoStandardFormMessage(copy.text, WindowsTranslator::Instance())), kMessageTitle,
                    MB_OK);
}

void MainWindow::TellClipboardUnavailable()
{
    MessageBoxW(window_, Wide(Tr(kClipboardUnavailable)), kMessageTitle, MB_OK | MB_ICONWARNING);
}

// Sees the edit control's messages before the control does. Those answered with 0 never reach it;
// the rest go on through DefSubclassProc.
LRESULT CALLBACK MainWindow::TextAreaProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR self)
{
    auto* window = reinterpret_cast<MainWindow*>(self);
    switch (message) {
    case WM_CONTEXTMENU:
        // Returning without DefSubclassProc keeps the control's built-in menu from opening as
        // well.
        window->ShowTextMenu({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_COPY:
    case WM_CUT:
        // Covers copies and cuts that do not come from the menu, so that they too are converted
        // before they reach the clipboard.
        window->CopySelection(message == WM_CUT);
        return 0;
    case WM_NCDESTROY:
        // A subclass has to be removed before its window is gone. The message still goes on to the
        // control, which does its own clean-up on it.
        RemoveWindowSubclass(edit, TextAreaProc, 1);
        break;
    default:
        break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

// Moves the focus to the next enabled control by tabOrder, wrapping at either end. PreviewMessage
// calls it for Tab and, backwards, for Shift+Tab.
void MainWindow::MoveFocusInTabOrder(bool backwards)
{
    std::vector<const ComponentLayout*> order;
    for (const ComponentLayout& row : kComponentLayout)
        order.push_back(&row);
    // Sorts pointers, leaving the table itself in index order, which LayoutOf needs.
    std::sort(order.begin(), order.end(),
              [](const ComponentLayout* a, const ComponentLayout* b) { return a->tabOrder < b->tabOrder; });
    const std::optional<ComponentId> focused = ComponentOf(GetFocus());
    // When the focus is on none of the components, the search starts from the first in tab order.
    std::size_t at = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (focused && order[i]->id == *focused)
            at = i;
    }
    for (std::size_t step = 1; step <= order.size(); ++step) {
        // Twice the size is added so that the unsigned value cannot drop below zero: with 10
        // controls, one step back from 0 gives (0 + 20 - 1) % 10 = 9. The last step comes round to
        // the starting control, so the loop ends even if no other is enabled.
        const std::size_t next = backwards ? (at + order.size() * 2 - step) % order.size() : (at + step) % order.size();
        HWND control = Control(order[next]->id);
        if (IsWindowEnabled(control)) {
            SetFocus(control);
            return;
        }
    }
}

bool MainWindow::KeyDown(const MSG& message)
{
    // A key's characters come after it as WM_CHAR; PreviewMessage drops
    // those Batak mode drops.
    return keys_.KeyDown(KeystrokeOf(message.wParam, message.lParam)).taken;
}

std::u16string MainWindow::TextBeforeSelection(std::size_t count) const
{
    return textArea_->TextBefore(count);
}

std::u16string MainWindow::ShownLineBeforeSelection(std::size_t count) const
{
    const std::u16string line = textArea_->ShownLineBeforeSelection();
    // Keeps the last count units of the line. When more are asked for than there are, the whole
    // line is returned: with 3 units and a count of 5, the cut is at 3 - 3 = 0.
    return line.substr(line.size() - std::min(count, line.size()));
}

std::pair<std::size_t, std::size_t> MainWindow::SelectionNow() const
{
    return {textArea_->SelStart(), textArea_->SelLength()};
}

bool MainWindow::InComposingFont() const
{
    return ComposingFontInForce();
}

// Writes a key's answer into the text in one of three ways: a plain insertion in front of the
// selection, a replacement of the units before it that keeps the selected text, or a replacement
// of the selection together with those units.
void MainWindow::Apply(const KeyAnswer& answer)
{
    TextArea& text = *textArea_;
    // Both are read before the first Select below changes them.
    const std::size_t start = text.SelStart();
    const std::size_t length = text.SelLength();
    if (!answer.replacesSelection && answer.deleteBefore == 0) {
        // Written at the selection's start, as at a caret there.
        text.Select(start, 0);
        text.ReplaceSelection(answer.insert);
    } else if (length == 0 || !answer.replacesSelection) {
        // The selected text stays after the new text.
        text.ReplaceBeforeSelection(answer.deleteBefore, answer.insert);
    } else {
        // Over a selection the answer replaces it, as typing over a selection does.
        const std::size_t from = start - std::min(answer.deleteBefore, start);
        if (from != start)
            text.Select(from, start - from + length);
        text.ReplaceSelection(answer.insert);
    }
}

void MainWindow::KeyWritten(ComponentId key, std::u16string_view caption)
{
    // An empty caption means the key keeps the one it has.
    if (!caption.empty())
        SetCaption(key, std::u16string(caption));
}

// Called by the main loop for each message the accelerator table did not take. True means the
// message is finished with: the loop neither translates nor dispatches it, so a key-down taken
// here produces no WM_CHAR.
bool MainWindow::PreviewMessage(MSG& message)
{
    if (message.hwnd != window_ && !IsChild(window_, message.hwnd))
        return false;
    switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // Tab with Ctrl held is not used for moving the focus and goes on like other keys.
        if (message.wParam == VK_TAB && message.message == WM_KEYDOWN && GetKeyState(VK_CONTROL) >= 0) {
            MoveFocusInTabOrder(GetKeyState(VK_SHIFT) < 0);
            return true;
        }
        // Batak mode sees every key-down of the window first.
        return keys_.BatakMode() && KeyDown(message);
    case WM_CHAR:
        // Tab serves to move the focus, so its character is kept out of the text as well.
        return message.wParam == L'\t' || keys_.DropsCharacter(static_cast<char16_t>(message.wParam));
    default:
        return false;
    }
}

// Runs after the dispatch because the button must first handle the release itself, which is what
// sends BN_CLICKED. If the click has already moved the focus, as the Mode button's does, the
// comparison fails and nothing more happens. Buttons pressed from the keyboard keep the focus.
void MainWindow::AfterDispatch(const MSG& message)
{
    // Keys write into the text: a mouse click leaves the typing there.
    if (message.message == WM_LBUTTONUP && message.hwnd == GetFocus()) {
        const std::optional<ComponentId> clicked = ComponentOf(message.hwnd);
        if (clicked && LayoutOf(*clicked).kind == ComponentKind::Button)
            SetFocus(textArea_->Handle());
    }
}

void MainWindow::ReportFonts() const
{
    // MIRONG_FONT_REPORT names a file that receives, per control, the face
    // GDI drew it with: where a bundled font failed to load, a substitute's.
    const wchar_t* path = _wgetenv(L"MIRONG_FONT_REPORT");
    if (!path || !*path)
        return;
    // Binary mode keeps each '\n' a single byte.
    FILE* file = _wfopen(path, L"wb");
    if (!file)
        return;
    for (const ComponentLayout& row : kComponentLayout) {
        HFONT font = reinterpret_cast<HFONT>(SendMessageW(Control(row.id), WM_GETFONT, 0, 0));
        const std::wstring face = FaceNameOf(font);
        // One line per control: its name, a tab, the face, a line feed.
        std::string line(row.id.Name());
        line += '\t';
        // Face names here are ASCII; anything else shows as '?'.
        for (wchar_t c : face)
            line += c < 0x80 ? static_cast<char>(c) : '?';
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), file);
    }
    std::fclose(file);
}

LRESULT CALLBACK MainWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* mainWindow = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!mainWindow)
        return DefWindowProcW(window, message, wParam, lParam);
    return mainWindow->Handle(message, wParam, lParam);
}

// A case that deals with its message returns a result of its own; one that breaks leaves the
// message to DefWindowProcW at the end.
LRESULT MainWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) == EN_CHANGE && textArea_ && reinterpret_cast<HWND>(lParam) == textArea_->Handle()) {
            // After each change the schedule is asked whether to start the timer. It answers with
            // a wait in milliseconds, or with nothing, in which case the timer is left as it is.
            document_->TextChanged();
            if (const std::optional<std::int64_t> wait = recoverySchedule_.Changed(std::int64_t(GetTickCount64())))
                SetTimer(window_, kRecoveryTimer, UINT(*wait), nullptr);
            return 0;
        }
        // A command of a menu (HIWORD 0) or a keyboard shortcut (1, from the
        // accelerator table).
        if (HIWORD(wParam) <= 1 && lParam == 0) {
            RunMenuCommand(LOWORD(wParam));
            return 0;
        }
        // BN_CLICKED is 0, the same value a menu command has in HIWORD; lParam, the control's
        // handle, tells the two apart.
        if (HIWORD(wParam) == BN_CLICKED && lParam != 0) {
            if (const std::optional<ComponentId> id = ComponentOf(reinterpret_cast<HWND>(lParam)))
                Click(*id);
            return 0;
        }
        break;
    case WM_CONTEXTMENU:
        // A right click on the Mode button offers the typing styles.
        if (reinterpret_cast<HWND>(wParam) == Control("Button4")) {
            POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            // Asked for from the keyboard, the menu has no mouse position and opens just below the
            // button.
            if (at.x == -1 && at.y == -1) {
                RECT bounds{};
                GetWindowRect(Control("Button4"), &bounds);
                at = {bounds.left, bounds.bottom};
            }
            ShowTypingStyleMenu(at);
            return 0;
        }
        break;
    case WM_GETMINMAXINFO: {
        // The designed client area is also the smallest the window gets.
        RECT bounds{0, 0, Scaled(kWindowLayout.clientWidth, dpi_), Scaled(kWindowLayout.clientHeight, dpi_)};
        // ptMinTrackSize is an outer size, so the frame and caption are added to the client size.
        AdjustWindowRectExForDpi(&bounds, kWindowStyle, FALSE, 0, dpi_);
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        limits->ptMinTrackSize = {bounds.right - bounds.left, bounds.bottom - bounds.top};
        return 0;
    }
    case WM_DPICHANGED: {
        // Has to come before the resize below, which makes Windows ask for the smallest size,
        // worked out from dpi_. Windows suggests the rectangle for the new DPI.
        ApplyDpi(HIWORD(wParam));
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_DROPFILES: {
        HDROP drop = reinterpret_cast<HDROP>(wParam);
        std::vector<std::wstring> paths;
        // The index 0xFFFFFFFF asks for the number of files instead of a name.
        const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
        for (UINT i = 0; i < count; ++i) {
            // Without a buffer the call returns the length without its NUL. A path of 12 units
            // gets room for 13 and is then cut back to the 12 copied.
            std::wstring path(DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
            path.resize(DragQueryFileW(drop, i, path.data(), UINT(path.size())));
            paths.push_back(std::move(path));
        }
        // Released before the close question, which waits for the user.
        DragFinish(drop);
        document_->OpenDropped(paths);
        return 0;
    }
    case WM_CLOSE:
        // A changed text is offered for saving first; Cancel keeps the window.
        if (document_->MaybeSave())
            DestroyWindow(window_);
        // Returned in both cases, since DefWindowProcW would destroy the window even after Cancel.
        return 0;
    case WM_QUERYENDSESSION:
        // FALSE tells Windows that the session should not end.
        return document_->MaybeSave() ? TRUE : FALSE;
    case WM_TIMER:
        if (wParam == kRecoveryTimer) {
            // A window timer keeps firing until it is killed, so it is stopped first and started
            // again only for the wait that is left.
            KillTimer(window_, kRecoveryTimer);
            if (const std::optional<std::int64_t> wait = recoverySchedule_.TimerRanOut(std::int64_t(GetTickCount64()))) {
                SetTimer(window_, kRecoveryTimer, UINT(*wait), nullptr);
                return 0;
            }
            recoverySchedule_.Done();
            document_->UpdateRecoveryCopy();
            return 0;
        }
        break;
    case WM_DESTROY:
        if (accessibility_) {
            accessibility_->Release();
            accessibility_ = nullptr;
        }
        // Reached when the window is really going, which on the WM_CLOSE path is after the
        // question about saving has been settled.
        document_->DiscardRecoveryCopy();
        // Makes GetMessageW return 0, which ends the loop in wWinMain.
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}
