#include "mirongengine.h"

#include "core/typing/inputmethodfront.h"
#include "core/typing/phoneticrules.h"

#include <fcitx/inputcontext.h>
#include <fcitx/inputpanel.h>
#include <fcitx/text.h>

namespace mirong {

Keystroke KeystrokeOf(const fcitx::Key& key)
{
    return FrameworkKeystroke(std::uint32_t(key.sym()), char32_t(fcitx::Key::keySymToUnicode(key.sym())),
                              std::uint32_t(key.code()), std::uint32_t(key.states().toInteger()));
}

MirongEngine::MirongEngine(fcitx::Instance* instance) : instance_(instance)
{
    instance_->inputContextManager().registerProperty("mirongTypingState", &stateFactory_);
    surroundingWatch_ = instance_->watchEvent(
        fcitx::EventType::InputContextSurroundingTextUpdated, fcitx::EventWatcherPhase::PostInputMethod,
        [this](fcitx::Event& event) {
            fcitx::InputContext& context = *static_cast<fcitx::InputContextEvent&>(event).inputContext();
            ReportProgramText(context, *context.propertyFor(&stateFactory_));
        });
}

void MirongEngine::ReportProgramText(fcitx::InputContext& context, TypingState& state)
{
    const fcitx::SurroundingText& surrounding = context.surroundingText();
    if (!context.capabilityFlags().test(fcitx::CapabilityFlag::SurroundingText)) {
        state.typing.ProgramTellsNothing();
        return;
    }
    // Qt's and GTK's modules report nothing of an empty field.
    if (!surrounding.isValid()) {
        state.typing.ProgramOffersText();
        return;
    }
    // Typing over a selection replaces it: nothing before it joins the word.
    if (surrounding.anchor() != surrounding.cursor())
        state.typing.ProgramReported({});
    else
        state.typing.ProgramReported(TextBeforeCaret(surrounding.text(), surrounding.cursor(), kProgramLookBehind));
}

void MirongEngine::Commit(fcitx::InputContext& context, std::u16string_view text)
{
    if (text.empty())
        return;
    // Fcitx copies what it commits: the UTF-8 is kept between commits, so
    // that its storage is reused.
    AssignUtf8(committed_, text);
    context.commitString(committed_);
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
    // The same input method as at the last key: its style is in force.
    if (state.inputMethod == entry.uniqueName())
        return state;
    if (const std::optional<TypingStyle> style = StyleOf(entry); style && *style != state.typing.Style())
        state.typing.SetStyle(*style);
    state.inputMethod = entry.uniqueName();
    return state;
}

void MirongEngine::ShowPreedit(fcitx::InputContext& context, TypingState& state)
{
    // The text shown is kept between keys, so that its storage is reused.
    fcitx::Text& text = state.shown;
    text.clear();
    if (const std::u16string& preedit = state.typing.Preedit(); !preedit.empty()) {
        std::string utf8 = Utf8Of(preedit);
        const int cursor = int(utf8.size());
        text.append(std::move(utf8), fcitx::TextFormatFlag::Underline);
        text.setCursor(cursor);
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
    if (event.isRelease())
        return;
    fcitx::InputContext& context = *event.inputContext();
    TypingState& state = StateOf(context, entry);
    // A program may stop offering its text (Qt's module does for long
    // texts), or begin to. After an interruption it reports its text only
    // once it changes: what Fcitx last heard of it is read.
    if (context.capabilityFlags().test(fcitx::CapabilityFlag::SurroundingText) != state.typing.TypesIntoText()
        || state.typing.NeedsProgramText())
        ReportProgramText(context, state);
    const std::size_t shownSize = state.typing.Preedit().size();
    const KeyAnswer answer = state.typing.KeyDown(KeystrokeOf(event.rawKey()));
    if (answer.deleteBefore != 0)
        context.deleteSurroundingText(-int(answer.deleteBefore), unsigned(answer.deleteBefore));
    Commit(context, answer.insert);
    // A key the rules take may change the preedit without changing its
    // length; any other key that changes it commits it or changes its length.
    if (state.typing.Preedit().size() != shownSize || (answer.taken && !state.typing.Preedit().empty())
        || !answer.insert.empty())
        ShowPreedit(context, state);
    if (answer.taken)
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
    if (event.type() == fcitx::EventType::InputContextFocusIn && !state.typing.Preedit().empty())
        ShowPreedit(context, state);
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
        // kept for the return (activate) and only the display is cleared.
        if (ClientCommitsItsPreedit(context) && !state.typing.Preedit().empty()) {
            context.inputPanel().setClientPreedit(fcitx::Text());
            context.updatePreedit();
            return;
        }
        state.typing.Clear();
    } else {
        // Switching input methods, or a program that shows no preedit.
        Commit(context, state.typing.TakePreedit());
    }
    ShowPreedit(context, state);
}

void MirongEngine::reset(const fcitx::InputMethodEntry& entry, fcitx::InputContextEvent& event)
{
    // A click or the caret moved by the program. Qt's module commits the
    // preedit it showed before it resets; GTK's commits nothing, so the word
    // is committed here.
    fcitx::InputContext& context = *event.inputContext();
    TypingState& state = StateOf(context, entry);
    std::u16string word = state.typing.TakePreedit();
    if (!ClientCommitsItsPreedit(context))
        Commit(context, word);
    // The caret moves: what stands before it is told anew.
    state.typing.Clear();
    ShowPreedit(context, state);
}

fcitx::AddonInstance* MirongEngineFactory::create(fcitx::AddonManager* manager)
{
    return new MirongEngine(manager->instance());
}

} // namespace mirong

FCITX_ADDON_FACTORY(mirong::MirongEngineFactory)
