#pragma once
// Choosing the typing style: the radio items of the Mode button's right-click
// menu and of the text area's "Batak typing" submenu, the remembered setting
// and the Mode button's description of the style in force.

#include "qt/menuentry.h"
#include "qt/typingstyletext.h"

#include <functional>
#include <vector>

class KeyButton;
class WindowTyping;

// One radio item per style, in menu order; a click chooses that style.
std::vector<MenuEntry> TypingStyleItems(const std::function<TypingStyle()>& current,
                                        const std::function<void(TypingStyle)>& choose);

// The text area's context menu gets the "Batak typing" submenu of those items.
void AddTypingStyleMenu(std::vector<MenuEntry>& items, const std::function<TypingStyle()>& current,
                        const std::function<void(TypingStyle)>& choose);

// The style the configuration file names; keys when it names none or an unknown one.
TypingStyle RememberedTypingStyle();

// Takes the style into use, remembers it for the next run and tells it on the Mode button.
void ChooseTypingStyle(TypingStyle style, WindowTyping& typing, KeyButton& modeButton, bool batakMode);

// The Mode button's tooltip and accessible description: what it does and the
// style in force; its accessible name: the mode, "Batak typing off" or
// "Batak typing on, Phonetic: Toba".
void DescribeModeButton(KeyButton& modeButton, bool batakMode, TypingStyle style);
