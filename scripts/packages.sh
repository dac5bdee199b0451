# Package lists shared by the run and test commands.
# What the editor needs to build and run. make for CMake's default generator
# (cmake only recommends it), which a new build folder gets; Ninja for the
# sanitized build.
MIRONG_BUILD_PACKAGES=(cmake g++ make ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev
  fonts-noto-core fontconfig qt6-wayland python3 python3-fonttools
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
# The Fcitx 5 input method builds against Fcitx's headers; the module headers
# bring its test frontend for the in-process tests.
MIRONG_BUILD_PACKAGES+=(libfcitx5core-dev fcitx5-modules-dev)
# The IBus engine builds against IBus's library.
MIRONG_BUILD_PACKAGES+=(libibus-1.0-dev)
# The input methods' names in other languages are gettext catalogues.
MIRONG_BUILD_PACKAGES+=(gettext)
# What the tests need on top: an X server and its tools, a printing system that
# writes PDF, poppler to read the PDF back, the validators of the desktop
# files, the Unicode names the key descriptions are checked against, and a
# D-Bus session with the AT-SPI bus and its Python client for what a screen
# reader gets.
MIRONG_TEST_PACKAGES=(xvfb xauth xdotool xclip x11-utils cups cups-client cups-bsd
  printer-driver-cups-pdf poppler-utils imagemagick fonts-dejavu-core
  appstream desktop-file-utils unicode-data dbus-daemon at-spi2-core python3-pyatspi)
# The end-to-end file test builds a small Xlib program that asks a window to close.
MIRONG_TEST_PACKAGES+=(libx11-dev)
# The end-to-end placement and recovery tests run the program under a real
# window manager, whose frame and title bar must stay on the screen.
MIRONG_TEST_PACKAGES+=(openbox)
# The input method end to end: the fcitx5 daemon and its Qt 6 input context.
MIRONG_TEST_PACKAGES+=(fcitx5 fcitx5-frontend-qt6)
# The IBus engine end to end: the daemon and its command line (Qt's own IBus
# input context comes with libqt6gui6).
MIRONG_TEST_PACKAGES+=(ibus)
# The package test checks the .deb files as a distribution's archive does.
MIRONG_TEST_PACKAGES+=(lintian)
# The benchmark check counts instructions with valgrind's callgrind (and the
# benchmarks mark the counted steps through its header).
MIRONG_TEST_PACKAGES+=(valgrind)
# The input methods in real Qt 6 and GTK 3 programs: the GTK 3 client of the
# tests builds against GTK, and types through Fcitx's and IBus's GTK 3 modules
# (Qt 6's own IBus module comes with libqt6gui6).
MIRONG_TEST_PACKAGES+=(libgtk-3-dev fcitx5-frontend-gtk3 ibus-gtk3)
# The Windows program: cross-built with MinGW-w64 (posix threads), with the
# composing fonts made from Noto as on Linux; its tests run under Wine, the
# end-to-end ones on Xvfb with Openbox, xdotool, xclip and xprop (x11-utils,
# which reads the icon the window shows). Its icon is drawn from the SVG with
# rsvg-convert and packed with icotool. Its installer is made with makensis,
# its portable zip read back with unzip.
MIRONG_WINDOWS_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix wine wine64
  python3 python3-fonttools fonts-noto-core xvfb xdotool xclip x11-utils openbox nsis unzip
  librsvg2-bin icoutils)
# Fuzzing the readers (scripts/fuzz.sh): clang with its libFuzzer and
# sanitizer runtimes.
MIRONG_FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev cmake ninja-build)
