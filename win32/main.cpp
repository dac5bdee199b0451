// The entry point: the bundled fonts, the window, the loop.

#include "win32/fonts.h"
#include "win32/mainwindow.h"

#include <windows.h>
#include <objbase.h>
#include <shellapi.h>

#include <string>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    // The accessible names go through COM; the common dialogs want it too.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    LoadBundledFonts();
    // The first argument is a file to open.
    std::wstring file;
    int count = 0;
    if (wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count)) {
        if (count > 1)
            file = arguments[1];
        LocalFree(arguments);
    }
    MainWindow* window = MainWindow::Create(instance);
    if (!window)
        return 1;
    window->Show(showCommand);
    window->OpenAtStart(file);
    // The shortcuts come before Batak mode sees a key, from any control.
    HACCEL shortcuts = LoadAcceleratorsW(instance, L"MIRONG");
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (shortcuts && TranslateAcceleratorW(window->Handle(), shortcuts, &message))
            continue;
        if (window->PreviewMessage(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
        window->AfterDispatch(message);
    }
    return static_cast<int>(message.wParam);
}
