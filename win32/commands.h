#pragma once
// The commands of the window's menus, as plain macros, which the resource
// compiler reads too (mirong.rc binds the keyboard shortcuts to them). A
// command reaches the window as WM_COMMAND with no control: from a menu
// (HIWORD 0) or a shortcut (HIWORD 1).

// The typing styles, in the order of kTypingStyles.
#define MIRONG_FIRST_STYLE_COMMAND 2000

// The commands with a keyboard shortcut; the other commands of the text's
// menu follow them.
#define MIRONG_NEW_COMMAND 3000
#define MIRONG_OPEN_COMMAND 3001
#define MIRONG_SAVE_COMMAND 3002
#define MIRONG_SAVE_AS_COMMAND 3003
#define MIRONG_COPY_AS_STANDARD_COMMAND 3004
