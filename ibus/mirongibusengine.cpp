// The IBus engine: one engine type for every typing style, each running the
// typing engine through PreeditTyping exactly as the Fcitx 5 addon does.

#include "ibus/mirongibusengine.h"

#include "core/typing/inputmethodfront.h"
#include "core/typing/phoneticrules.h"
#include "core/typing/preedittyping.h"

#include <ibus.h>

#include <optional>
#include <string>
#include <string_view>

namespace {
std::optional<TypingStyle> StyleOfEngine(IBusEngine* engine)
{
    const char* name = ibus_engine_get_name(engine);
    return StyleOfInputMethod(name ? name : "");
}

// What IBus tells of a key-down; its key code is the Linux input event code,
// xkb's less 8.
Keystroke KeystrokeOf(guint keyval, guint keycode, guint modifiers)
{
    return FrameworkKeystroke(keyval, ibus_keyval_to_unicode(keyval), keycode + 8, modifiers);
}
} // namespace

struct MirongEngine {
    IBusEngine parent;
    PreeditTyping* typing;
    // The field's program is Qt's own IBus module (see QtClient).
    bool qtClient;
};

struct MirongEngineClass {
    IBusEngineClass parent;
};

G_DEFINE_TYPE(MirongEngine, mirong_engine, IBUS_TYPE_ENGINE)

namespace {
MirongEngine* Mirong(IBusEngine* engine)
{
    return reinterpret_cast<MirongEngine*>(engine);
}

// The engine's typing, in the style its name gives, made at first use (the
// name is set after the object is made).
PreeditTyping& TypingOf(IBusEngine* engine)
{
    MirongEngine* self = Mirong(engine);
    if (!self->typing)
        self->typing = new PreeditTyping(StyleOfEngine(engine).value_or(TypingStyle::Keys));
    return *self->typing;
}

void ShowPreedit(IBusEngine* engine, const std::u16string& preedit)
{
    if (preedit.empty()) {
        ibus_engine_hide_preedit_text(engine);
        return;
    }
    const std::string utf8 = Utf8Of(preedit);
    IBusText* text = ibus_text_new_from_string(utf8.c_str());
    const guint length = guint(CodePointCount(preedit));
    ibus_text_append_attribute(text, IBUS_ATTR_TYPE_UNDERLINE, IBUS_ATTR_UNDERLINE_SINGLE, 0, length);
    // On a click or when the field loses the focus, IBus's GTK module commits
    // the word shown itself, and the daemon does it for other programs
    // (COMMIT). Qt's module commits its own copy before a click moves the
    // caret, so a daemon's copy would come second, at the click (CLEAR). The
    // price: switching input methods there drops the word, as the daemon
    // takes the engine away before the engine can commit it.
    const IBusPreeditFocusMode mode = Mirong(engine)->qtClient ? IBUS_ENGINE_PREEDIT_CLEAR : IBUS_ENGINE_PREEDIT_COMMIT;
    ibus_engine_update_preedit_text_with_mode(engine, text, length, TRUE, mode);
}

void Commit(IBusEngine* engine, const std::u16string& text)
{
    if (!text.empty())
        ibus_engine_commit_text(engine, ibus_text_new_from_string(Utf8Of(text).c_str()));
}

bool ProgramOffersText(IBusEngine* engine)
{
    return (engine->client_capabilities & IBUS_CAP_SURROUNDING_TEXT) != 0;
}

// Tells the typing what IBus last heard of the program's text before the
// caret.
void ReportProgramText(PreeditTyping& typing, IBusText* text, guint caret, guint anchor)
{
    const char* utf8 = text ? ibus_text_get_text(text) : nullptr;
    // Typing over a selection replaces it: nothing before it joins the word.
    if (caret != anchor)
        typing.ProgramReported({});
    else
        typing.ProgramReported(TextBeforeCaret(utf8 ? utf8 : "", caret, kProgramLookBehind));
}

// Asking for the program's text tells IBus and the program that the engine
// reads it: the program reports it now (Qt's module sends it again at
// once) and from then on at every change (SetSurroundingText). The answer
// itself is what IBus last heard of it, which a key after an interruption
// reads (ReadProgramText).
void AskForProgramText(IBusEngine* engine)
{
    if (!ProgramOffersText(engine))
        return;
    IBusText* text = nullptr;
    guint caret = 0, anchor = 0;
    ibus_engine_get_surrounding_text(engine, &text, &caret, &anchor);
}

// Before a key after an interruption: a program reports its text only once
// it changes, so what IBus heard last is what stands there.
void ReadProgramText(IBusEngine* engine)
{
    if (!ProgramOffersText(engine))
        return;
    IBusText* text = nullptr;
    guint caret = 0, anchor = 0;
    ibus_engine_get_surrounding_text(engine, &text, &caret, &anchor);
    ReportProgramText(TypingOf(engine), text, caret, anchor);
}

void CommitPreedit(IBusEngine* engine)
{
    PreeditTyping& typing = TypingOf(engine);
    if (typing.Preedit().empty())
        return;
    Commit(engine, typing.TakePreedit());
    ShowPreedit(engine, {});
}

gboolean ProcessKeyEvent(IBusEngine* engine, guint keyval, guint keycode, guint modifiers)
{
    if ((modifiers & IBUS_RELEASE_MASK) || !StyleOfEngine(engine))
        return FALSE;
    PreeditTyping& typing = TypingOf(engine);
    // A program that offers its text reports it from the first change on
    // (IBus passes on nothing of an empty field); one that offers none sees
    // the word in the preedit.
    if (!ProgramOffersText(engine)) {
        typing.ProgramTellsNothing();
    } else if (!typing.TypesIntoText() || typing.NeedsProgramText()) {
        typing.ProgramOffersText();
        ReadProgramText(engine);
    }
    const std::u16string before = typing.Preedit();
    const KeyAnswer answer = typing.KeyDown(KeystrokeOf(keyval, keycode, modifiers));
    if (answer.deleteBefore != 0)
        ibus_engine_delete_surrounding_text(engine, -gint(answer.deleteBefore), guint(answer.deleteBefore));
    Commit(engine, answer.insert);
    if (typing.Preedit() != before || !answer.insert.empty())
        ShowPreedit(engine, typing.Preedit());
    return answer.taken;
}

void SetSurroundingText(IBusEngine* engine, IBusText* text, guint caret, guint anchor)
{
    IBUS_ENGINE_CLASS(mirong_engine_parent_class)->set_surrounding_text(engine, text, caret, anchor);
    if (!ProgramOffersText(engine))
        return;
    ReportProgramText(TypingOf(engine), text, caret, anchor);
}

// Qt's own IBus module names its input contexts so.
bool QtClient(const gchar* client)
{
    return client && std::string_view(client) == "QIBusInputContext";
}

void FocusIn(IBusEngine* engine)
{
    // A word kept while a Qt window was away shows again where it was typed,
    // and the next key commits it. What stands before the caret is told
    // anew.
    if (!TypingOf(engine).Preedit().empty())
        ShowPreedit(engine, TypingOf(engine).Preedit());
    else
        TypingOf(engine).Clear();
    IBUS_ENGINE_CLASS(mirong_engine_parent_class)->focus_in(engine);
    AskForProgramText(engine);
}

void FocusInId(IBusEngine* engine, const gchar* objectPath, const gchar* client)
{
    (void)objectPath;
    Mirong(engine)->qtClient = QtClient(client);
    FocusIn(engine);
}

void FocusOut(IBusEngine* engine)
{
    // The word shown was committed by IBus's GTK module or the daemon
    // (COMMIT). Qt's module takes no text once its window has lost the focus,
    // so there the word is kept for the return.
    if (!Mirong(engine)->qtClient || TypingOf(engine).Preedit().empty())
        TypingOf(engine).Clear();
    IBUS_ENGINE_CLASS(mirong_engine_parent_class)->focus_out(engine);
}

void FocusOutId(IBusEngine* engine, const gchar* objectPath)
{
    (void)objectPath;
    FocusOut(engine);
}

void Reset(IBusEngine* engine)
{
    // A click: the program (Qt, IBus's GTK module) or the daemon has
    // committed the word shown.
    TypingOf(engine).Clear();
    IBUS_ENGINE_CLASS(mirong_engine_parent_class)->reset(engine);
}

void Disable(IBusEngine* engine)
{
    CommitPreedit(engine);
    IBUS_ENGINE_CLASS(mirong_engine_parent_class)->disable(engine);
}

void Enable(IBusEngine* engine)
{
    // Switched back to: the text may have changed meanwhile.
    TypingOf(engine).Clear();
    IBUS_ENGINE_CLASS(mirong_engine_parent_class)->enable(engine);
}

void SetCapabilities(IBusEngine* engine, guint capabilities)
{
    IBUS_ENGINE_CLASS(mirong_engine_parent_class)->set_capabilities(engine, capabilities);
    // The daemon tells an engine it switches to (or back to) what the
    // program offers only after it has focused and enabled it: only now can
    // the engine ask for the text, which the program then sends again
    // before the next key.
    if (TypingOf(engine).NeedsProgramText() || !TypingOf(engine).TypesIntoText())
        AskForProgramText(engine);
}

void Destroy(IBusObject* object)
{
    MirongEngine* self = reinterpret_cast<MirongEngine*>(object);
    delete self->typing;
    self->typing = nullptr;
    IBUS_OBJECT_CLASS(mirong_engine_parent_class)->destroy(object);
}
} // namespace

static void mirong_engine_init(MirongEngine* self)
{
    self->typing = nullptr;
    self->qtClient = false;
}

static void mirong_engine_class_init(MirongEngineClass* klass)
{
    IBusEngineClass* engineClass = IBUS_ENGINE_CLASS(klass);
    engineClass->process_key_event = ProcessKeyEvent;
    engineClass->focus_in = FocusIn;
    engineClass->focus_in_id = FocusInId;
    engineClass->focus_out = FocusOut;
    engineClass->focus_out_id = FocusOutId;
    engineClass->reset = Reset;
    engineClass->disable = Disable;
    engineClass->enable = Enable;
    engineClass->set_capabilities = SetCapabilities;
    engineClass->set_surrounding_text = SetSurroundingText;
    IBUS_OBJECT_CLASS(klass)->destroy = Destroy;
}

IBusEngine* NewMirongEngine(GDBusConnection* connection, const char* name, const char* objectPath)
{
    // Each engine asks for the name of the program behind the field it
    // serves (FocusInId), which tells Qt's module from the others.
    return IBUS_ENGINE(g_object_new(mirong_engine_get_type(), "engine-name", name, "object-path", objectPath,
                                    "connection", connection, "has-focus-id", TRUE, nullptr));
}
