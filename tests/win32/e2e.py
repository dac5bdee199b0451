#!/usr/bin/env python3
"""The Windows program end to end: mirong.exe under Wine on an X server of the
test's own (Xvfb, with Openbox), clicked and typed into with xdotool, the
clipboard read back with xclip and compared code point by code point.

Usage: e2e.py SOURCE_DIR MIRONG_EXE CASE. WINEPREFIX names the Wine prefix
to use (scripts/test-windows.sh makes one per run); without it the test makes
one in its scratch folder. The program's wineserver, Openbox and Xvfb are
stopped by the test when it ends.
"""

import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

COMPOSING_FONT = "Kelimantra FreeSerif Medium"
WINDOW_FONT = "Kelimantra FreeSerif"
TOBA_HORAS = [0x1BC2, 0x1BEC, 0x1BD2, 0x1BD8, 0x1BF2]


def designed_places(source_dir):
    """Each component's place in the client area at 96 px/inch, read from the
    layout table the program is built from."""
    with open(os.path.join(source_dir, "core/script/layouttable.h"), encoding="utf-8") as table:
        text = table.read()
    rows = re.findall(r'\{"(\w+)", (?:B|ComponentKind::Memo), (\d+), (\d+), (\d+), (\d+),', text)
    return {name: tuple(int(v) for v in values) for name, *values in rows}


def wait_for(what, condition, seconds=30):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.2)
    raise AssertionError(f"timed out waiting for {what}")


class Session:
    def __init__(self, source_dir, exe, arguments=(), keep_settings=False, keep_copies=False):
        self.arguments = list(arguments)
        self.keep_settings = keep_settings
        self.keep_copies = keep_copies
        self.source_dir = source_dir
        self.places = designed_places(source_dir)
        self.exe = exe
        self.work = tempfile.mkdtemp(prefix="mirong-win32-e2e-")
        self.processes = []
        self.env = dict(os.environ)
        self.env.setdefault("WINEPREFIX", os.path.join(self.work, "wineprefix"))
        # No printing service: a test that prints meets the no-printer path.
        self.env.update(WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=", CUPS_SERVER="127.0.0.1:9")
        self.wine = "/usr/lib/wine/wine64" if os.path.exists("/usr/lib/wine/wine64") else "wine"
        self.wineserver = "/usr/lib/wine/wineserver" if os.path.exists("/usr/lib/wine/wineserver") else "wineserver"
        self.font_report = os.path.join(self.work, "fonts.txt")
        self.window = None
        self.log = None

    def settings_folders(self, kind="Roaming"):
        """The program's settings folder (or, with "Local", its recovery
        copies' folder) in the prefix, for each user there."""
        return glob.glob(os.path.join(self.env["WINEPREFIX"], "drive_c", "users", "*", "AppData", kind, "Mirong"))

    def recovery_copies(self):
        return [copy for folder in self.settings_folders("Local")
                for copy in glob.glob(os.path.join(folder, "*.mirong-recovery"))]

    def start(self):
        self.start_display()
        return self.start_program()

    def start_display(self):
        """Xvfb and Openbox, for the program or an installer."""
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1400x900x24",
                                 "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(xvfb)
        os.close(write_end)
        with os.fdopen(read_end) as display:
            self.env["DISPLAY"] = ":" + display.readline().strip()
        self.processes.append(subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL))

    def start_program(self):
        # The prefix serves every test of the run: each starts without
        # settings or recovery copies (each test's end kills the program).
        wiped = ([] if self.keep_settings else self.settings_folders()) + \
            ([] if self.keep_copies else self.settings_folders("Local"))
        for folder in wiped:
            shutil.rmtree(folder, ignore_errors=True)
        # The report's path as the program sees it: Wine maps / to drive Z:.
        self.env["MIRONG_FONT_REPORT"] = "Z:" + self.font_report.replace("/", "\\")
        self.log = open(os.path.join(self.work, "mirong.log"), "w")
        self.program = subprocess.Popen([self.wine, self.exe, *self.arguments], env=self.env, stdout=self.log,
                                        stderr=subprocess.STDOUT)
        self.processes.append(self.program)
        # The report is written once the window shows.
        wait_for("the program's window", lambda: os.path.exists(self.font_report), 90)
        self.window = wait_for("the main window", lambda: self.find_window("Mirong Editor versi"))
        self.xdotool("windowactivate", "--sync", self.window)
        time.sleep(0.5)
        return self

    def stop(self):
        """Ends the program, its wineserver, Openbox and Xvfb; once."""
        if self.work is None:
            return
        subprocess.run([self.wineserver, "-k"], env=self.env, check=False)
        for process in reversed(self.processes):
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        if self.log is not None:
            self.log.close()
        self.processes = []
        shutil.rmtree(self.work, ignore_errors=True)
        self.work = None

    def __enter__(self):
        try:
            return self.start()
        except BaseException:
            self.dump()
            self.stop()
            raise

    def __exit__(self, kind, value, trace):
        if kind is not None:
            self.dump()
        self.stop()

    def dump(self):
        if self.work is None:
            return
        path = os.path.join(self.work, "mirong.log")
        if os.path.exists(path):
            sys.stderr.write(open(path, errors="replace").read())
        if "DISPLAY" in self.env:
            shot = os.path.join(os.getcwd(), f"win32-e2e-failure-{os.getpid()}.png")
            if subprocess.run(["import", "-window", "root", shot], env=self.env,
                              stderr=subprocess.DEVNULL).returncode == 0:
                sys.stderr.write(f"screen: {shot}\n")

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *map(str, arguments)], env=self.env, check=True,
                              capture_output=True, text=True).stdout

    def find_windows(self, name):
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name], env=self.env,
                              capture_output=True, text=True).stdout.split()

    def find_window(self, name):
        found = self.find_windows(name)
        return found[0] if found else None

    def click(self, name, button=1):
        """Clicks the middle of a component, its place scaled as the program
        scales it (96 px/inch here)."""
        left, top, width, height = self.places[name]
        self.xdotool("mousemove", "--window", self.window, left + width // 2, top + height // 2)
        self.xdotool("click", button)
        time.sleep(0.4)

    def keys(self, *names):
        self.xdotool("windowactivate", "--sync", self.window)
        for name in names:
            self.xdotool("key", "--delay", "80", name)
            time.sleep(0.15)
        time.sleep(0.3)

    def title(self):
        return self.xdotool("getwindowname", self.window).strip()

    def answer(self, key):
        """Answers the program's message box with a key."""
        box = wait_for("a message box", lambda: self.find_window("^Mirong$"))
        self.xdotool("windowactivate", "--sync", box)
        self.xdotool("key", key)
        # That box: the next message may already be showing under the same title.
        wait_for("the message box to close", lambda: box not in self.find_windows("^Mirong$"))

    def probe(self, *arguments):
        """What tests/win32/probe.cpp reads of the program's windows."""
        found = subprocess.run([self.wine, os.environ["MIRONG_PROBE"], *arguments], env=self.env,
                               capture_output=True, timeout=60)
        if found.returncode != 0:
            raise AssertionError(f"probe {' '.join(arguments)} found nothing")
        return found.stdout.decode("utf-8").replace("\r\n", "\n").rstrip("\n")

    def fonts(self):
        with open(self.font_report, encoding="ascii") as report:
            return dict(line.rstrip("\n").split("\t", 1) for line in report if "\t" in line)

    def klip(self):
        """Klip!, then the clipboard's code points; the confirmation is
        answered."""
        self.click("btKlip")
        message = wait_for("the copy confirmation", lambda: self.find_window("^Mirong$"))
        copied = self.clipboard()
        self.xdotool("windowactivate", "--sync", message)
        self.xdotool("key", "Return")
        wait_for("the confirmation to close", lambda: message not in self.find_windows("^Mirong$"))
        return copied

    def clipboard(self):
        """The clipboard's code points, as another program of the desktop reads them."""
        copied = subprocess.run(["timeout", "10", "xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"],
                                env=self.env, capture_output=True).stdout.decode("utf-8", errors="replace")
        return [ord(c) for c in copied]

    def text(self):
        """The text area's code units and its selection (start, end), read by the probe."""
        units, selection = self.probe("text").split("\n")
        return [int(unit, 16) for unit in units.split()], tuple(int(n) for n in selection.split()[1:])

    def text_menu(self, ups):
        """Chooses an item of the text's context menu, counted from its end:
        Up once is its last item (the typing styles), skipping separators."""
        self.click("TntMemo1", button=3)
        time.sleep(1)
        self.xdotool("key", "--delay", "80", *["Up"] * ups, "Return")
        time.sleep(0.5)


def hexes(code_points, shown=40):
    text = " ".join(f"{c:04X}" for c in code_points[:shown])
    return text + (f" … ({len(code_points)} in all)" if len(code_points) > shown else "")


def expect_code_points(actual, expected, what):
    if actual != expected:
        raise AssertionError(f"{what}: expected {hexes(expected)}, got {hexes(actual)}")


# Each case runs against a freshly started program.
def case_fonts(s):
    """The bundled fonts are loaded privately: the controls that name them get
    them, not a substitute (which would draw the keys' Batak as boxes)."""
    faces = s.fonts()
    for control, family in [("TntMemo1", COMPOSING_FONT), ("btKa", COMPOSING_FONT), ("btPU", COMPOSING_FONT),
                            ("btZa", WINDOW_FONT), ("btKlip", WINDOW_FONT)]:
        if faces.get(control) != family:
            raise AssertionError(f"{control} is drawn with {faces.get(control)!r}, not {family!r}")


def case_keys(s):
    """Clicks under the composing font: Ka writes its own code point and $U
    joins Ba before it; Klip! copies standard Unicode."""
    s.click("Button3")  # AGREE clears the start-up text
    for key in ["btKa", "btBa", "btPU"]:
        s.click(key)
    expect_code_points(s.klip(), [0x1BC2, 0x1BC5, 0x1BEE], "Ka Ba $U")


def case_line_breaks(s):
    """$U reads the code unit before the caret on the caret's own line, in
    the control's own positions, where each line break counts two: after a
    line break, with the caret between Ka and Ba, it joins Ka, not Ba."""
    s.click("Button3")
    s.click("btKa")
    s.click("btEnter")
    s.click("btKa")
    s.click("btBa")
    s.keys("Left")
    s.click("btPU")
    expect_code_points(s.klip(), [0x1BC2, 0x0A, 0x1BC2, 0x1BEE, 0x1BC5], "Ka ENTER Ka $U Ba")


def case_batak_mode(s):
    """Batak mode: the physical keys click the on-screen keys (k Ka, b Ba,
    u $U) and no Latin letter reaches the text."""
    s.click("Button3")
    s.click("Button4")
    s.keys("k", "b", "u", "a")
    expect_code_points(s.klip(), [0x1BC2, 0x1BC5, 0x1BEE], "k b u a in Batak mode")


def case_caps_lock(s):
    """Caps Lock toggled on (not held) acts as Shift in Batak mode's keys
    style: a writes A, and b, as B, writes nothing."""
    s.click("Button3")
    s.click("Button4")
    s.keys("Caps_Lock", "a", "b")
    expect_code_points(s.klip(), [0x1BC0], "a b with Caps Lock on in Batak mode")


def case_phonetic(s):
    """The Toba phonetic style from the Mode button's menu, typing "horas"."""
    s.click("Button3")
    s.click("Button4", button=3)
    time.sleep(1)
    s.xdotool("key", "Down", "Down", "Return")
    time.sleep(0.5)
    s.click("Button4")
    s.keys(*"horas")
    expect_code_points(s.klip(), TOBA_HORAS, "horas typed in the Toba style")
    # The style is remembered in %APPDATA%\Mirong\mirong.ini for the next start.
    ini = [os.path.join(folder, "mirong.ini") for folder in s.settings_folders()]
    written = open(ini[0], encoding="utf-8").read() if ini and os.path.exists(ini[0]) else ""
    if "[typing]\nstyle=phonetic-toba\n" not in written:
        raise AssertionError(f"the settings file holds {written!r}")
    s.stop()
    with Session(s.source_dir, s.exe, keep_settings=True) as again:
        again.click("Button3")
        again.click("Button4")
        again.keys(*"horas")
        expect_code_points(again.klip(), TOBA_HORAS, "horas typed after a new start")


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


def case_save_and_reopen(s):
    """Ctrl+S on a new text asks for a path and writes UTF-8 in standard
    Unicode with LF breaks; the file given on the command line opens again
    with the same code points and its name in the title, and Ctrl+S on it,
    changed, writes over it without a word and leaves nothing beside it."""
    folder = tempfile.mkdtemp(prefix="mirong-win32-files-")
    try:
        path = os.path.join(folder, "saved.txt")
        s.click("Button3")
        for key in ["btKa", "btBa", "btEnter", "btBa"]:
            s.click(key)
        if not s.title().startswith("*"):
            raise AssertionError(f"a changed text's title has no mark: {s.title()!r}")
        s.keys("ctrl+s")
        dialog = wait_for("the save dialog", lambda: s.find_window("^Save the text as$"))
        s.xdotool("windowactivate", "--sync", dialog)
        s.xdotool("type", "--delay", "40", windows_path(path))
        s.xdotool("key", "Return")
        wait_for("the saved file", lambda: os.path.exists(path) and not s.find_window("^Save the text as$"))
        with open(path, "rb") as saved:
            data = saved.read()
        expected = "\u1BC2\u1BC5\n\u1BC5".encode("utf-8")
        if data != expected:
            raise AssertionError(f"saved bytes {data.hex(' ')}, expected {expected.hex(' ')}")
        if not s.title().startswith("saved.txt \u2014 "):
            raise AssertionError(f"the saved text's title: {s.title()!r}")
        s.stop()
        with Session(s.source_dir, s.exe, [windows_path(path)]) as again:
            if not again.title().startswith("saved.txt \u2014 "):
                raise AssertionError(f"the opened file's title: {again.title()!r}")
            expect_code_points(again.klip(), [0x1BC2, 0x1BC5, 0x0A, 0x1BC5], "the file opened again")
            again.click("Button3")
            again.click("btBa")
            again.keys("ctrl+s")
            expected = "\u1BC5".encode("utf-8")

            def written_or_told():
                if again.find_window("^Mirong$"):
                    raise AssertionError(f"saving over the file says {again.probe('message')!r}")
                with open(path, "rb") as saved:
                    return saved.read() == expected

            wait_for("the file written over", written_or_told, 15)
            wait_for("the title without a mark", lambda: again.title().startswith("saved.txt \u2014 "), 10)
            time.sleep(1)
            if again.find_window("^Mirong$"):
                raise AssertionError(f"saving over the file says {again.probe('message')!r}")
            if os.listdir(folder) != ["saved.txt"]:
                raise AssertionError(f"the file's folder holds {sorted(os.listdir(folder))}")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def case_close_question(s):
    """Closing a changed text asks first: Cancel keeps the window and its
    text, No lets it go."""
    s.click("Button3")
    s.click("btKa")
    s.keys("alt+F4")
    s.answer("Escape")
    time.sleep(1)
    if s.program.poll() is not None or not s.find_window("Mirong Editor versi"):
        raise AssertionError("Cancel closed the window")
    expect_code_points(s.klip(), [0x1BC2], "the text after Cancel")
    s.keys("alt+F4")
    s.answer("n")
    wait_for("the program to end", lambda: s.program.poll() is not None, 20)


def case_font_dialog(s):
    """The font button's dialog, which opens at the text's font with its name
    selected: another family (the bundled window font, "Kelimantra FreeSerif"
    without "Medium") turns the composing font's rules off, so $U at the
    start of the text writes a vowel sign of its own (under the composing
    font it would join nothing and write nothing) and Ka writes U+1BC2."""
    s.click("Button3")
    s.click("Button2")
    dialog = wait_for("the font dialog", lambda: s.find_window("^Font$"))
    s.xdotool("windowactivate", "--sync", dialog)
    s.xdotool("type", "--delay", "40", WINDOW_FONT)
    s.xdotool("key", "Return")
    wait_for("the font dialog to close", lambda: not s.find_window("^Font$"))
    s.click("btPU")
    s.click("btKa")
    expect_code_points(s.klip(), [0x1BEE, 0x1BC2], "$U Ka under the window font")


def case_restore(s):
    """A changed text gets a recovery copy about a second after the change; a
    program killed then is asked about at the next start, and Yes brings the
    text back, changed, with no file."""
    s.click("Button3")
    s.click("btKa")
    s.click("btBa")
    wait_for("the recovery copy", lambda: s.recovery_copies(), 15)
    s.stop()  # kills the program: wineserver -k
    with Session(s.source_dir, s.exe, keep_copies=True) as again:
        again.answer("y")
        try:
            wait_for("the restored text's title", lambda: again.title().startswith("*Untitled \u2014 "), 10)
        except AssertionError:
            raise AssertionError(f"the restored text's title: {again.title()!r}") from None
        expect_code_points(again.klip(), [0x1BC2, 0x1BC5], "the restored text")


def case_klip_without_standard_form(s):
    """Klip! on a text with a character that has no standard form confirms
    the copy, then names that character and its keys, as the Qt window
    does; a second Klip! on the unchanged text says both again."""
    s.click("Button3")
    s.click("btRiak")
    for attempt in ["first", "second"]:
        s.click("btKlip")
        for expected in ["sudah dicopy ke Klipboard",
                         "1 character has no standard Unicode form and was left as it is: U+1BF9, written by the "
                         "keys Riak and (X)Riak. Other programs may show it as an empty box or not at all."]:
            wait_for("a message box", lambda: s.find_window("^Mirong$"))
            told = s.probe("message")
            if told != expected:
                raise AssertionError(f"the {attempt} Klip! says {told!r}, expected {expected!r}")
            s.answer("Return")
    copied = subprocess.run(["timeout", "10", "xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"],
                            env=s.env, capture_output=True).stdout.decode("utf-8", errors="replace")
    expect_code_points([ord(c) for c in copied], [0x1BF9], "the copy")


# The text's context menu from its end: Fix the order of Batak signs, Convert
# to composed form, Convert to standard Unicode, Copy as standard Unicode.
FIX_SIGN_ORDER, TO_COMPOSED, TO_STANDARD, COPY_AS_STANDARD = 3, 4, 5, 6
COMPOSED_BU_KA = [0x1C13, 0x1BF4]


def case_copy_as_standard(s):
    """Copy as standard Unicode (the text's menu) copies the whole text with
    the composing font's code points in standard Unicode (BU U+1C13 as BA
    and U, KA U+1BF4 as U+1BC2) and leaves the text and the caret alone;
    with a selection it copies that; a character without a standard form is
    named after the copy."""
    s.click("Button3")
    for key in ["btBa", "btPU", "btKa"]:
        s.click(key)
    expect_code_points(s.text()[0], COMPOSED_BU_KA, "the text as typed")
    s.text_menu(COPY_AS_STANDARD)
    expect_code_points(s.clipboard(), [0x1BC5, 0x1BEE, 0x1BC2], "Copy as standard Unicode, nothing selected")
    if s.text() != (COMPOSED_BU_KA, (2, 2)):
        raise AssertionError(f"the text after the copy: {s.text()}")
    if s.find_window("^Mirong$"):
        raise AssertionError(f"a copy of standard text says {s.probe('message')!r}")
    s.keys("shift+Left")
    s.text_menu(COPY_AS_STANDARD)
    expect_code_points(s.clipboard(), [0x1BC2], "Copy as standard Unicode of KA selected")
    s.keys("End")
    s.click("btRiak")
    s.text_menu(COPY_AS_STANDARD)
    wait_for("a message box", lambda: s.find_window("^Mirong$"))
    told = s.probe("message")
    if not told.startswith("1 character has no standard Unicode form and was left as it is: U+1BF9"):
        raise AssertionError(f"Copy as standard Unicode of Riak says {told!r}")
    s.answer("Return")
    expect_code_points(s.clipboard(), [0x1BC5, 0x1BEE, 0x1BC2, 0x1BF9], "Copy as standard Unicode with Riak")


def case_conversions(s):
    """The whole text converted to standard Unicode and to the composed
    form, each one step that Ctrl+Z takes back, the caret staying at its
    character; the sign-order fix puts TA PA pangolat I in the stored order
    TA I PA pangolat, also one step."""
    s.click("Button3")
    for key in ["btBa", "btPU", "btKa"]:
        s.click(key)
    s.keys("Left")
    s.text_menu(TO_STANDARD)
    if s.text() != ([0x1BC5, 0x1BEE, 0x1BC2], (2, 2)):
        raise AssertionError(f"converted to standard Unicode, the caret after BU: {s.text()}")
    s.text_menu(TO_COMPOSED)
    # Standard Unicode writes KA and HA alike: U+1BC2 stays HA.
    if s.text() != ([0x1C13, 0x1BC2], (1, 1)):
        raise AssertionError(f"converted to the composed form, the caret after BU: {s.text()}")
    s.keys("ctrl+z")
    expect_code_points(s.text()[0], [0x1BC5, 0x1BEE, 0x1BC2], "Ctrl+Z after the conversion to the composed form")
    s.click("Button3")
    for key in ["btTa", "btPa", "btZa", "btPI"]:
        s.click(key)
    s.text_menu(FIX_SIGN_ORDER)
    if s.text() != ([0x1BD6, 0x1BEA, 0x1BC7, 0x1BF2], (4, 4)):
        raise AssertionError(f"TA PA pangolat I with its signs in order: {s.text()}")
    s.keys("ctrl+z")
    expect_code_points(s.text()[0], [0x1BD6, 0x1BC7, 0x1BF2, 0x1BEA], "Ctrl+Z after the sign-order fix")


def case_shortcuts(s):
    """The keyboard shortcuts work in Batak mode with a button focused, not
    only in the text: Ctrl+Shift+C copies standard Unicode; Ctrl+O asks
    about the changed text, then opens the open dialog; Ctrl+N asks again
    (nothing was opened) and starts a new text."""
    s.click("Button3")
    for key in ["btBa", "btPU"]:
        s.click(key)
    s.click("Button4")  # Batak mode
    s.keys("Tab")  # a button has the focus
    s.keys("ctrl+shift+c")
    expect_code_points(s.clipboard(), [0x1BC5, 0x1BEE], "Ctrl+Shift+C in Batak mode on a button")
    s.keys("ctrl+o")
    s.answer("n")
    dialog = wait_for("the open dialog", lambda: s.find_window("^Open a text file$"))
    s.xdotool("windowactivate", "--sync", dialog)
    s.xdotool("key", "Escape")
    wait_for("the open dialog to close", lambda: not s.find_window("^Open a text file$"))
    s.keys("ctrl+n")
    asked = wait_for("the close question", lambda: s.find_window("^Mirong$")) and s.probe("message")
    if "Save it before it is lost?" not in asked:
        raise AssertionError(f"Ctrl+N asked {asked!r}")
    s.answer("n")
    wait_for("the new text", lambda: s.title().startswith("Untitled \u2014 "), 10)
    expect_code_points(s.text()[0], [], "the new text")


def case_unchanged_text(s):
    """The title's mark and the close question follow the text itself: Ctrl+A
    (which Wine's text area reports as a change) leaves an opened file
    unchanged, a key changes it and Ctrl+Z back to the opened text clears
    the mark; closing then asks nothing, and no recovery copy is written."""
    folder = tempfile.mkdtemp(prefix="mirong-win32-files-")
    path = os.path.join(folder, "kept.txt")
    with open(path, "wb") as text:
        text.write("\u1BC5\u1BC2".encode("utf-8"))
    s.stop()
    try:
        unchanged_text_of(s, path)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def unchanged_text_of(s, path):
    with Session(s.source_dir, s.exe, [windows_path(path)]) as again:
        again.click("TntMemo1")
        again.keys("ctrl+a")
        if again.title().startswith("*"):
            raise AssertionError(f"Ctrl+A marked the text changed: {again.title()!r}")
        again.keys("End")
        again.click("btKa")
        if not again.title().startswith("*"):
            raise AssertionError(f"a key left the title unmarked: {again.title()!r}")
        again.keys("ctrl+z")
        if again.title().startswith("*"):
            raise AssertionError(f"undo back to the opened text left the mark: {again.title()!r}")
        again.keys("ctrl+a")
        # Past the time a changed text's recovery copy is written.
        time.sleep(2.5)
        if again.recovery_copies():
            raise AssertionError(f"a recovery copy of the unchanged text: {again.recovery_copies()}")
        again.keys("alt+F4")
        try:
            wait_for("the program to end without a question", lambda: again.program.poll() is not None, 20)
        except AssertionError:
            told = again.probe("message") if again.find_window("^Mirong$") else "nothing"
            raise AssertionError(f"closing the unchanged text: {told!r}") from None


CLIPBOARD_UNAVAILABLE = ("The text could not be put on the clipboard, which another program may be holding. "
                         "Nothing was copied; try again.")


def case_klip_clipboard_held(s):
    """Klip! while another program holds the clipboard through every try
    says so instead of "sudah dicopy ke Klipboard"; once it lets go, Klip!
    copies."""
    s.click("Button3")
    s.click("btKa")
    holder = subprocess.Popen([s.wine, os.environ["MIRONG_PROBE"], "hold-clipboard", "8"], env=s.env,
                              stdout=subprocess.PIPE)
    try:
        if holder.stdout.readline().strip() != b"held":
            raise AssertionError("the probe could not hold the clipboard")
        s.click("btKlip")
        wait_for("a message box", lambda: s.find_window("^Mirong$"))
        told = s.probe("message")
        if told != CLIPBOARD_UNAVAILABLE:
            raise AssertionError(f"Klip! with the clipboard held says {told!r}")
        s.answer("Return")
        if s.find_window("^Mirong$"):
            raise AssertionError(f"and then says {s.probe('message')!r}")
    finally:
        holder.wait(30)
    expect_code_points(s.klip(), [0x1BC2], "Klip! once the clipboard is free")


def case_icon(s):
    """The program carries its icon at the sizes Windows asks for, and the
    window shows it: the desktop gets the key cap of the SVG icon (its cream
    face), not Wine's default."""
    told = s.probe("icon")
    if told != "sizes: 16 20 24 32 40 48 64 256":
        raise AssertionError(f"the icon resource: {told!r}")
    shown = subprocess.run(["xprop", "-id", s.window, "-notype", "-f", "_NET_WM_ICON", "32c", "=$0+",
                            "_NET_WM_ICON"], env=s.env, capture_output=True, text=True).stdout
    values = [int(v) for v in shown.partition("=")[2].replace("\n", " ").split(",") if v.strip()]
    sizes = []
    while len(values) >= 2:
        width, height = values[:2]
        pixels = values[2:2 + width * height]
        values = values[2 + width * height:]
        cream = sum(1 for pixel in pixels if pixel & 0xFFFFFF == 0xF5E6C8)
        # The face covers about a third of the picture.
        if cream < width * height // 5:
            raise AssertionError(f"the window's {width}x{height} icon is not the program's ({cream} cream pixels)")
        sizes.append(width)
    if not sizes:
        raise AssertionError(f"the window shows no icon: {shown[:200]!r}")


# The digit keys in an order where Devanagari follows Greek and Latin.
DIGIT_KEYS = ["btDua", "btTil", "btOpa", "btLim", "btGen", "btTuj", "btDal", "btSal", "btSap", "btHij"]


def case_digits_drawn(s):
    """Every digit key's character draws in the text area with the text's
    own font, the Devanagari ones too: ten different glyphs, where a
    fallback font would draw the same box for each Devanagari digit."""
    s.click("Button3")
    s.keys("x")
    for key in DIGIT_KEYS:
        s.click(key)
        s.click("btSpasi")
    s.click("Button1")  # About: the mouse leaves the keys, the caret the text
    s.answer("Return")
    drawn = [line.split() for line in s.probe("glyphs").split("\n")]
    digits = [(code, pixels, int(ink)) for code, pixels, ink in drawn if code != "U+0078"]
    if len(digits) != len(DIGIT_KEYS):
        raise AssertionError(f"the probe found {drawn}")
    alike = {}
    for code, pixels, ink in digits:
        if ink == 0:
            raise AssertionError(f"{code} draws nothing")
        alike.setdefault(pixels, []).append(code)
    same = [codes for codes in alike.values() if len(codes) > 1]
    if same:
        raise AssertionError(f"these draw alike, as a fallback font's boxes: {same}")


def case_damaged_recovery_copy(s):
    """A recovery copy that cannot be read is set aside at the next start,
    and the user is told which, why and where it went, as the Qt window
    tells it."""
    local = [folder for folder in user_folders(s, "AppData", "Local") if os.sep + "Public" + os.sep not in folder]
    folder = os.path.join(local[0], "Mirong")
    os.makedirs(folder, exist_ok=True)
    damaged = os.path.join(folder, "left.mirong-recovery")
    with open(damaged, "wb") as copy:
        copy.write(b"not a copy at all\n")
    s.stop()
    with Session(s.source_dir, s.exe, keep_copies=True) as again:
        wait_for("a message box", lambda: again.find_window("^Mirong$"))
        told = again.probe("message")
        expected = re.compile(r'The recovery copy "C:\\users\\[^"\\]+\\AppData\\Local\\Mirong\\left\.mirong-recovery" '
                              r'cannot be read: it is not a recovery copy\. It was set aside as '
                              r'"C:\\users\\[^"\\]+\\AppData\\Local\\Mirong\\left\.mirong-recovery\.damaged"\.$')
        if not expected.match(told):
            raise AssertionError(f"told {told!r} about a damaged copy")
        again.answer("Return")
        if os.path.exists(damaged) or not os.path.exists(damaged + ".damaged"):
            raise AssertionError("the damaged copy was not set aside")
        if again.find_window("^Mirong$"):
            raise AssertionError("a damaged copy was offered")


def case_print_without_printer(s):
    """Print with no printer to be had (the printing service out of reach):
    the error is shown in a message box and the program goes on."""
    s.click("Button3")
    s.click("btKa")
    s.click("btnPrint")
    s.answer("Return")
    expect_code_points(s.klip(), [0x1BC2], "the text after a failed print")


def user_folders(s, *parts):
    return glob.glob(os.path.join(s.env["WINEPREFIX"], "drive_c", "users", "*", *parts))


def installed_files(s):
    """What the installer leaves in the prefix: the files in the user's
    programs folder, the Start menu entry, and the uninstall entry in the
    user's registry."""
    folders = user_folders(s, "AppData", "Local", "Programs", "Mirong")
    files = sorted(os.path.relpath(os.path.join(root, name), folders[0])
                   for root, _, names in os.walk(folders[0]) for name in names) if folders else []
    shortcuts = user_folders(s, "AppData", "Roaming", "Microsoft", "Windows", "Start Menu", "Programs",
                             "Mirong.lnk")
    query = subprocess.run([s.wine, "reg", "query", UNINSTALL_KEY], env=s.env, capture_output=True,
                           text=True, errors="replace")
    registry = query.stdout if query.returncode == 0 else ""
    return folders, files, shortcuts, registry


UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Mirong"


def package_installer(s, installer):
    """The installer asks for no administrator rights (its manifest runs it
    as the user who started it), installs silently into the user's own
    programs folder with a Start menu entry and an uninstall entry under
    HKCU; the installed program starts; the uninstaller, silent too, takes
    all of that away again."""
    with open(installer, "rb") as made:
        manifest = re.search(rb"<requestedExecutionLevel[^>]*>", made.read())
    if not manifest or b'level="asInvoker"' not in manifest.group(0):
        raise AssertionError(f"the installer asks to run as {manifest and manifest.group(0)!r}")
    s.start_display()
    # What an earlier run that failed halfway left in the run's prefix goes first.
    subprocess.run([s.wine, "reg", "delete", UNINSTALL_KEY, "/f"], env=s.env, capture_output=True)
    for left in user_folders(s, "AppData", "Local", "Programs", "Mirong"):
        shutil.rmtree(left)
    subprocess.run([s.wine, installer, "/S"], env=s.env, check=True, timeout=120)
    folders, files, shortcuts, registry = installed_files(s)
    if not folders:
        raise AssertionError("nothing was installed in the user's programs folder: "
                             + " ".join(glob.glob(os.path.join(s.env["WINEPREFIX"], "drive_c", "Program*", "*"))))
    expected = ["fonts/KelimantraFreeSerif.ttf", "fonts/KelimantraFreeSerifMedium.ttf", "fonts/OFL.txt",
                "mirong.exe", "uninstall.exe"]
    if files != expected:
        raise AssertionError(f"installed {files}, expected {expected}")
    if not shortcuts:
        raise AssertionError("no Start menu entry")
    quiet = re.search(r"QuietUninstallString\s+REG_SZ\s+(.*)", registry)
    if not quiet or "uninstall.exe\" /S" not in quiet.group(1):
        raise AssertionError(f"the uninstall entry: {registry!r}")
    # The installed program, started from where it was installed, shows its
    # window with the fonts that came along.
    s.exe = os.path.join(folders[0], "mirong.exe")
    s.start_program()
    case_fonts(s)
    subprocess.run([s.wineserver, "-k"], env=s.env, check=False)
    s.program.wait(30)
    subprocess.run([s.wine, os.path.join(folders[0], "uninstall.exe"), "/S"], env=s.env, check=True, timeout=120)
    # The uninstaller runs on from a copy of itself in the temporary folder.
    try:
        wait_for("the uninstaller", lambda: installed_files(s) == ([], [], [], ""), 60)
    except AssertionError:
        raise AssertionError(f"left after uninstalling: {installed_files(s)}") from None


def package_portable(s, archive):
    """The portable zip holds the program and its fonts in one folder; the
    program started from there shows its window with those fonts."""
    folder = os.path.join(s.work, "portable")
    subprocess.run(["unzip", "-q", archive, "-d", folder], check=True)
    names = sorted(os.path.relpath(os.path.join(root, name), folder)
                   for root, _, found in os.walk(folder) for name in found)
    expected = ["Mirong/fonts/KelimantraFreeSerif.ttf", "Mirong/fonts/KelimantraFreeSerifMedium.ttf",
                "Mirong/fonts/OFL.txt", "Mirong/mirong.exe"]
    if names != expected:
        raise AssertionError(f"the zip holds {names}, expected {expected}")
    s.exe = os.path.join(folder, "Mirong", "mirong.exe")
    s.start()
    case_fonts(s)


NO_PDF_PRINTER = {
    "en": "Save as PDF prints through Windows' own PDF printer, \"Microsoft Print to PDF\", which this computer "
          "does not have. Turn it on among the Windows features in the Control Panel, then try again.",
    "id": "Simpan sebagai PDF mencetak melalui pencetak PDF milik Windows, \"Microsoft Print to PDF\", yang tidak "
          "ada di komputer ini. Aktifkan pencetak itu di antara fitur Windows di Panel Kontrol, lalu coba lagi.",
}


def case_save_as_pdf_without_pdf_printer(s):
    """Save as PDF where Windows has no PDF printer (Wine has none): the item
    says what to do, in the user's language, asks for no file and leaves the
    text as it was."""
    for language in ["en", "id"]:
        if language == "id":
            s.stop()
            s = Session(s.source_dir, s.exe)
            s.env.update(LANG="id_ID.UTF-8", LC_ALL="id_ID.UTF-8")
            s.start()
        try:
            s.click("Button3")
            s.click("btKa")
            s.click("TntMemo1", button=3)
            time.sleep(1)
            s.xdotool("key", "--delay", "80", *["Down"] * 5, "Return")
            wait_for("a message box", lambda: s.find_window("^Mirong$"))
            shown = s.probe("message")
            if shown != NO_PDF_PRINTER[language]:
                raise AssertionError(f"Save as PDF ({language}) says {shown!r}")
            s.answer("Return")
            if s.find_window("PDF"):
                raise AssertionError("a file dialog opened")
            expect_code_points(s.klip(), [0x1BC2], "the text after Save as PDF")
        except BaseException:
            s.dump()
            raise
        finally:
            if language == "id":
                s.stop()


def case_dropped_files(s):
    """Files dropped on the window (posted as Explorer's drop ends, by the
    probe): with a changed text the close question comes first, and Cancel
    keeps the text; No opens the first file, and the others are named as not
    opened."""
    folder = os.path.join(s.work, "dropped")
    os.makedirs(folder)
    first, second = os.path.join(folder, "first.txt"), os.path.join(folder, "second.txt")
    with open(first, "wb") as text:
        text.write("\u1BC5\u1BC2".encode("utf-8"))
    with open(second, "wb") as text:
        text.write(b"x")
    s.click("Button3")
    s.click("btKa")
    changed_title = s.title()
    s.probe("drop", windows_path(first), windows_path(second))
    wait_for("the close question", lambda: s.find_window("^Mirong$"))
    asked = s.probe("message")
    if "Save it before it is lost?" not in asked:
        raise AssertionError(f"asked {asked!r} before opening a dropped file")
    s.answer("Escape")
    # Cancel: nothing opens; the others are still named as not opened.
    s.answer("Return")
    if s.title() != changed_title:
        raise AssertionError(f"the title after Cancel: {s.title()!r}")
    expect_code_points(s.klip(), [0x1BC2], "the text after Cancel")
    s.probe("drop", windows_path(first), windows_path(second))
    s.answer("n")
    wait_for("the message about the other file", lambda: s.find_window("^Mirong$"))
    told = s.probe("message")
    if told != "One file opens at a time. Not opened: second.txt.":
        raise AssertionError(f"told {told!r} about the other file")
    s.answer("Return")
    if not s.title().startswith("first.txt \u2014 "):
        raise AssertionError(f"the dropped file's title: {s.title()!r}")
    expect_code_points(s.klip(), [0x1BC5, 0x1BC2], "the dropped file's text")


# The tooltips the Qt window gives the same buttons, under the composing font.
TOOLTIPS = {
    "en": [
        ("btKa", "U+1BF4 (unassigned; the composing font draws KA). Batak mode: K"),
        ("btPU", "U+1BEE BATAK VOWEL SIGN U, joined to the consonant before the caret. Batak mode: U"),
        ("btKlip", "Copies the whole text to the clipboard"),
        ("Button4", "Switches the keyboard between Latin and Batak typing. Batak typing: Keys as on the keyboard"),
    ],
    "id": [
        ("btPU", "U+1BEE BATAK VOWEL SIGN U, bergabung dengan konsonan sebelum kursor. Mode Batak: U"),
        ("btKlip", "Menyalin seluruh teks ke papan klip"),
    ],
}


def case_tooltips(s):
    """Resting the mouse on a key or a command button shows what it writes
    or does, as the Qt window says it, in the user's language."""
    for language in ["en", "id"]:
        if language == "id":
            s.stop()
            s = Session(s.source_dir, s.exe)
            s.env.update(LANG="id_ID.UTF-8", LC_ALL="id_ID.UTF-8")
            s.start()
        try:
            for name, expected in TOOLTIPS[language]:
                left, top, width, height = s.places[name]
                s.xdotool("mousemove", "--window", s.window, left + width // 2, top + height // 2)
                shown = ""
                end = time.monotonic() + 10
                while shown != expected and time.monotonic() < end:
                    time.sleep(0.3)
                    try:
                        shown = s.probe("tooltip")
                    except AssertionError:  # none on the screen yet
                        shown = ""
                if shown != expected:
                    raise AssertionError(f"{name}'s tooltip ({language}): {shown!r}")
        except BaseException:
            s.dump()
            raise
        finally:
            if language == "id":
                s.stop()


def unit_under_display(s, test_program):
    """A test program that makes the window in its own process, under the
    test's X server (Wine makes no window without one)."""
    s.start_display()
    ran = subprocess.run([s.wine, test_program], env=s.env, capture_output=True, timeout=240)
    sys.stdout.write(ran.stdout.decode("utf-8", errors="replace"))
    sys.stderr.write(ran.stderr.decode("utf-8", errors="replace"))
    if ran.returncode != 0:
        raise AssertionError(f"{os.path.basename(test_program)} failed")


CASES = {name[len("case_"):]: f for name, f in globals().items() if name.startswith("case_")}
# These take a file (the installer, the zip, a test program) and start what they need.
PACKAGE_CASES = {name[len("package_"):]: f for name, f in globals().items() if name.startswith("package_")}
PACKAGE_CASES["unit"] = unit_under_display


def main():
    if len(sys.argv) == 5 and sys.argv[3] in PACKAGE_CASES:
        source_dir, exe, case, package = sys.argv[1:]
        session = Session(source_dir, exe)
        try:
            PACKAGE_CASES[case](session, package)
        except BaseException:
            session.dump()
            raise
        finally:
            session.stop()
        print(f"ok - {case}")
        return
    if len(sys.argv) != 4 or sys.argv[3] not in CASES:
        sys.exit(f"usage: {sys.argv[0]} SOURCE_DIR MIRONG_EXE {'|'.join(CASES)}\n"
                 f"       {sys.argv[0]} SOURCE_DIR MIRONG_EXE {'|'.join(PACKAGE_CASES)} PACKAGE")
    source_dir, exe, case = sys.argv[1:]
    with Session(source_dir, exe) as session:
        CASES[case](session)
    print(f"ok - {case}")


if __name__ == "__main__":
    main()
