// The entry point: the bundled fonts, the window, the loop.

#include "win32/fonts.h"
#include "win32/mainwindow.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    LoadBundledFonts();
    MainWindow* window = MainWindow::Create(instance);
    if (!window)
        return 1;
    window->Show(showCommand);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (window->PreviewMessage(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
        window->AfterDispatch(message);
    }
    return static_cast<int>(message.wParam);
}
