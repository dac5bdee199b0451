/*
 * Supplies the Windows translator to the shared wording functions, and builds the mode button's
 * texts here from translated templates filled with the style's translated menu text.
 */
#include "win32/accessiblekeys.h"

#include "core/typing/spokenkeys.h"
#include "win32/translator.h"

std::u16string KeyAccessibleName(const KeyRow& row, bool composingFont)
{
    // The extra translator argument selects another overload, so this does not call itself.
    return KeyAccessibleName(row, composingFont, WindowsTranslator::Instance());
}

std::u16string KeyDescription(const KeyRow& row, bool composingFont)
{
    return KeyDescription(row, composingFont, WindowsTranslator::Instance());
}

std::u16string DescriptionOfCommand(ComponentId button)
{
    return DescriptionOfCommand(button, WindowsTranslator::Instance());
}

std::u16string ModeButtonName(bool batakMode, TypingStyle style)
{
    // The style is named only while the mode is on.
    return batakMode ? Args(Tr("ModeButton", "Batak typing on, %1"), {Tr("TypingStyle", TypingStyleRowOf(style).menuText)})
                     : Tr("ModeButton", "Batak typing off");
}

std::u16string ModeButtonDescription(TypingStyle style)
{
    // %1 takes the description of Button4, %2 the style's menu text.
    return Args(Tr("TypingStyle", "%1. Batak typing: %2"),
                {DescriptionOfCommand("Button4"), Tr("TypingStyle", TypingStyleRowOf(style).menuText)});
}
