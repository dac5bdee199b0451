#include "mirongengine.h"

#include "platform/uskeys.h"

#include <fcitx-utils/utf8.h>
#include <fcitx/inputcontext.h>
#include <fcitx/inputpanel.h>
#include <fcitx/text.h>

namespace mirong {

namespace {
constexpr std::string_view kNamePrefix = "mirong-";

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

// Keys that make no character but still have a place in the typing.
std::uint16_t VirtualKeyOfSym(fcitx::KeySym sym)
{
    switch (sym) {
    case FcitxKey_BackSpace: return 8;
    case FcitxKey_Tab: case FcitxKey_ISO_Left_Tab: return 9;
    case FcitxKey_Return: case FcitxKey_KP_Enter: return 13;
    case FcitxKey_Escape: return 27;
    default: return 0;
    }
}
} // namespace

std::optional<TypingStyle> StyleOfInputMethod(const std::string& uniqueName)
{
    if (uniqueName.rfind(kNamePrefix, 0) != 0)
        return std::nullopt;
    const QString setting = QString::fromStdString(uniqueName.substr(kNamePrefix.size()));
    const TypingStyle style = TypingStyleFromSetting(setting);
    // An unknown setting reads as the keys style; only the real one counts.
    if (SettingOf(style) != setting)
        return std::nullopt;
    return style;
}

Keystroke KeystrokeOf(const fcitx::Key& key)
{
    Keystroke stroke;
    const fcitx::KeyStates states = key.states();
    stroke.shift = states.test(fcitx::KeyState::Shift);
    stroke.capsLock = states.test(fcitx::KeyState::CapsLock);
    stroke.ctrl = states.test(fcitx::KeyState::Ctrl);
    stroke.alt = states.test(fcitx::KeyState::Alt) || states.test(fcitx::KeyState::Super);
    stroke.text = QString::fromStdString(fcitx::Key::keySymToUTF8(key.sym()));
    if (!stroke.text.isEmpty() && stroke.text.front().unicode() < 0x20)
        stroke.text.clear();
    if (const std::uint16_t special = VirtualKeyOfSym(key.sym()))
        stroke.key = special;
    else if (key.sym() >= FcitxKey_KP_0 && key.sym() <= FcitxKey_KP_9)
        stroke.key = std::uint16_t(96 + (key.sym() - FcitxKey_KP_0)); // the keypad's own digits
    else if (key.code() != 0)
        stroke.key = VirtualKeyOfScanCode(std::uint32_t(key.code()));
    CompleteFrameworkKeystroke(stroke);
    return stroke;
}

MirongEngine::MirongEngine(fcitx::Instance* instance) : instance_(instance)
{
    instance_->inputContextManager().registerProperty("mirongTypingState", &stateFactory_);
}

std::optional<TypingStyle> MirongEngine::StyleOf(const fcitx::InputMethodEntry& entry)
{
    auto known = styles_.find(entry.uniqueName());
    if (known == styles_.end())
        known = styles_.emplace(entry.uniqueName(), StyleOfInputMethod(entry.uniqueName())).first;
    return known->second;
}

TypingState& MirongEngine::StateOf(fcitx::InputContext& context, const fcitx::InputMethodEntry& entry)
{
    TypingState& state = *context.propertyFor(&stateFactory_);
    if (const std::optional<TypingStyle> style = StyleOf(entry); style && *style != state.typing.Style())
        state.typing.SetStyle(*style);
    return state;
}

void MirongEngine::ShowPreedit(fcitx::InputContext& context, const QString& preedit)
{
    fcitx::Text text;
    if (!preedit.isEmpty()) {
        const std::string utf8 = Utf8(preedit);
        text.append(utf8, fcitx::TextFormatFlag::Underline);
        text.setCursor(int(utf8.size()));
    }
    // Where the program shows no preedit of its own, Fcitx's panel shows it;
    // otherwise the panel has nothing of ours to show again.
    if (context.capabilityFlags().test(fcitx::CapabilityFlag::Preedit)) {
        context.inputPanel().setClientPreedit(text);
        context.updatePreedit();
    } else {
        context.inputPanel().setPreedit(text);
        context.updateUserInterface(fcitx::UserInterfaceComponent::InputPanel);
    }
}

void MirongEngine::keyEvent(const fcitx::InputMethodEntry& entry, fcitx::KeyEvent& event)
{
    // A modifier pressed on its own belongs to the key that follows.
    if (event.isRelease() || event.rawKey().isModifier() || !StyleOf(entry))
        return;
    fcitx::InputContext& context = *event.inputContext();
    TypingState& state = StateOf(context, entry);
    const QString before = state.typing.Preedit();
    const PreeditStep step = state.typing.KeyDown(KeystrokeOf(event.rawKey()));
    if (!step.commit.isEmpty())
        context.commitString(Utf8(step.commit));
    if (state.typing.Preedit() != before || !step.commit.isEmpty())
        ShowPreedit(context, state.typing.Preedit());
    if (step.taken)
        event.filterAndAccept();
}

namespace {
// Fcitx's Qt module says it commits the preedit it shows itself
// (ClientUnfocusCommit): it does so when a field resets, and the program takes
// no text once its window has lost the focus. Fcitx's GTK module commits
// nothing itself and takes the text it is sent at any time.
bool ClientCommitsItsPreedit(const fcitx::InputContext& context)
{
    return context.capabilityFlags().test(fcitx::CapabilityFlag::ClientUnfocusCommit);
}
} // namespace

void MirongEngine::activate(const fcitx::InputMethodEntry& entry, fcitx::InputContextEvent& event)
{
    fcitx::InputContext& context = *event.inputContext();
    TypingState& state = StateOf(context, entry);
    // A word kept while the window was away shows again where it was typed,
    // and the next key commits it; a switch to this input method starts anew.
    if (event.type() == fcitx::EventType::InputContextFocusIn && !state.typing.Preedit().isEmpty())
        ShowPreedit(context, state.typing.Preedit());
    else
        state.typing.Clear();
}

void MirongEngine::deactivate(const fcitx::InputMethodEntry& entry, fcitx::InputContextEvent& event)
{
    fcitx::InputContext& context = *event.inputContext();
    TypingState& state = StateOf(context, entry);
    if (event.type() == fcitx::EventType::InputContextFocusOut
        && context.capabilityFlags().test(fcitx::CapabilityFlag::Preedit)) {
        // Leaving the field: Fcitx itself commits the preedit the program
        // showed, unless the program says it commits it; Qt's module then
        // drops it, since its window has no focus any more, so the word is
        // kept for the return (activate).
        if (!ClientCommitsItsPreedit(context))
            state.typing.Clear();
    } else if (const QString word = state.typing.TakePreedit(); !word.isEmpty()) {
        // Switching input methods, or a program that shows no preedit.
        context.commitString(Utf8(word));
    }
    ShowPreedit(context, QString());
}

void MirongEngine::reset(const fcitx::InputMethodEntry& entry, fcitx::InputContextEvent& event)
{
    // A click or the caret moved by the program. Qt's module commits the
    // preedit it showed before it resets; GTK's commits nothing, so the word
    // is committed here.
    fcitx::InputContext& context = *event.inputContext();
    TypingState& state = StateOf(context, entry);
    const QString word = state.typing.TakePreedit();
    if (!word.isEmpty() && !ClientCommitsItsPreedit(context))
        context.commitString(Utf8(word));
    ShowPreedit(context, QString());
}

fcitx::AddonInstance* MirongEngineFactory::create(fcitx::AddonManager* manager)
{
    return new MirongEngine(manager->instance());
}

} // namespace mirong

FCITX_ADDON_FACTORY(mirong::MirongEngineFactory)
