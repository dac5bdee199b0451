#pragma once
// The Fcitx 5 addon: each input method of the addon is a typing style of the
// typing engine; every input context keeps its own word in the preedit.

#include "core/typing/inputmethodfront.h"
#include "core/typing/preedittyping.h"

#include <fcitx/addonfactory.h>
#include <fcitx/addonmanager.h>
#include <fcitx/inputcontextproperty.h>
#include <fcitx/inputmethodengine.h>
#include <fcitx/instance.h>
#include <fcitx/text.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace mirong {

// The typing of one input context.
class TypingState : public fcitx::InputContextProperty {
public:
    PreeditTyping typing;
    fcitx::Text shown;       // the preedit last shown
    std::string inputMethod; // whose style the typing has
};

class MirongEngine : public fcitx::InputMethodEngineV2 {
public:
    explicit MirongEngine(fcitx::Instance* instance);

    void keyEvent(const fcitx::InputMethodEntry& entry, fcitx::KeyEvent& event) override;
    void activate(const fcitx::InputMethodEntry& entry, fcitx::InputContextEvent& event) override;
    void deactivate(const fcitx::InputMethodEntry& entry, fcitx::InputContextEvent& event) override;
    void reset(const fcitx::InputMethodEntry& entry, fcitx::InputContextEvent& event) override;

private:
    // The style of one of our input methods; worked out once per name.
    std::optional<TypingStyle> StyleOf(const fcitx::InputMethodEntry& entry);
    TypingState& StateOf(fcitx::InputContext& context, const fcitx::InputMethodEntry& entry);
    static void ShowPreedit(fcitx::InputContext& context, TypingState& state);
    // Tells the typing the program's text before the caret where the
    // program offers it, or that it tells none.
    static void ReportProgramText(fcitx::InputContext& context, TypingState& state);
    void Commit(fcitx::InputContext& context, std::u16string_view text);

    fcitx::Instance* instance_;
    fcitx::FactoryFor<TypingState> stateFactory_{[](fcitx::InputContext&) { return new TypingState; }};
    std::unordered_map<std::string, std::optional<TypingStyle>> styles_;
    std::unique_ptr<fcitx::HandlerTableEntry<fcitx::EventHandler>> surroundingWatch_;
    std::string committed_; // the UTF-8 of the last commit
};

class MirongEngineFactory : public fcitx::AddonFactory {
public:
    fcitx::AddonInstance* create(fcitx::AddonManager* manager) override;
};

// What Fcitx tells of a key-down, as the typing engine's keystroke.
Keystroke KeystrokeOf(const fcitx::Key& key);

} // namespace mirong
