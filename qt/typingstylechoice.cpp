/*
 * Builds the radio items for the typing styles and carries a choice through to the typing, the
 * settings and the Mode button. The items hold no state: they ask and tell the style through the
 * two callbacks they are given.
 */
#include "qt/typingstylechoice.h"

#include "qt/accessiblekeys.h"
#include "qt/keybutton.h"
#include "qt/settings.h"
#include "qt/textdata.h"
#include "qt/translations.h"
#include "qt/windowtyping.h"

namespace {
// Finds the Mode button's description by its component name, "Button4"; empty if the table has no
// such row.
QString ModeButtonDescription()
{
    for (const CommandDescription& command : kCommandDescriptions) {
        if (command.key == ComponentId("Button4"))
            return Translated("CommandDescription", command.description);
    }
    return {};
}
} // namespace

std::vector<MenuEntry> TypingStyleItems(const std::function<TypingStyle()>& current,
                                        const std::function<void(TypingStyle)>& choose)
{
    std::vector<MenuEntry> items;
    for (const TypingStyleRow& row : kTypingStyles) {
        const TypingStyle style = row.style;
        MenuEntry item;
        item.caption = MenuTextOf(row.style);
        // The callbacks and the style are captured by copy, because the items outlive this call
        // and its reference parameters.
        item.onClick = [choose, style] { choose(style); };
        // Asked anew each time, so the mark follows a style changed elsewhere.
        item.checked = [current, style] { return current() == style; };
        items.push_back(std::move(item));
    }
    return items;
}

void AddTypingStyleMenu(std::vector<MenuEntry>& items, const std::function<TypingStyle()>& current,
                        const std::function<void(TypingStyle)>& choose)
{
    MenuEntry submenu;
    submenu.caption = Translated("TypingStyle", "Batak typing");
    submenu.subItems = TypingStyleItems(current, choose);
    items.push_back(std::move(submenu));
}

TypingStyle RememberedTypingStyle()
{
    return ReadProgramSettings().typingStyle;
}

void ChooseTypingStyle(TypingStyle style, WindowTyping& typing, KeyButton& modeButton, bool batakMode)
{
    // The typing changes before the setting is written, so the style is already in use when the
    // file is touched.
    typing.SetStyle(style);
    WriteTypingStyleSetting(SettingOf(style));
    DescribeModeButton(modeButton, batakMode, style);
}

void DescribeModeButton(KeyButton& modeButton, bool batakMode, TypingStyle style)
{
    modeButton.SetCaption(ToQString(ModeCaption(batakMode, style)));
    // The caption ("Mode: A") says the mode only to those who know the script.
    modeButton.SetAccessibleName(batakMode ? Translated("ModeButton", "Batak typing on, %1").arg(MenuTextOf(style))
                                           : Translated("ModeButton", "Batak typing off"));
    // Both values go in with one arg call, so a percent sign and digit inside the description
    // would not be taken for a placeholder.
    const QString description =
        Translated("TypingStyle", "%1. Batak typing: %2").arg(ModeButtonDescription(), MenuTextOf(style));
    modeButton.SetToolTipText(description);
    modeButton.SetAccessibleDescription(description);
}
