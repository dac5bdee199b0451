"""What a screen reader finds on the AT-SPI bus: the running editor's window
as a frame, the text area by its name, and the keys with their descriptions.
Run inside the session bus that the editor uses; prints TAP-like lines.
With the argument "id" the editor runs in Indonesian; then the text area's
menu and the question before changed text is lost are opened with xdotool
and read as well."""
import subprocess
import sys
import time

import pyatspi


def find_application(limit):
    end = time.time() + limit
    while time.time() < end:
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == "Mirong":
                # The window shows up after the application itself.
                if application.childCount > 0:
                    return application
        time.sleep(0.2)
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=30)


def wait_for(find, limit=10):
    """The first true result of find() within limit seconds, else None."""
    end = time.time() + limit
    while time.time() < end:
        found = find()
        if found:
            return found
        time.sleep(0.2)
    return None


def names_of(application, role):
    return [n.name for n in walk(application) if n is not None and n.getRoleName() == role]


def indonesian_checks(application, named):
    """The names, descriptions and the save question in Indonesian."""
    checks = [
        ("the text area is text named Teks", "Teks" in named and named["Teks"].getRoleName() == "text"),
        ("Klip! tells what it does in Indonesian",
         "Klip!" in named and named["Klip!"].description == "Menyalin seluruh teks ke papan klip"),
        ("$U is named in Indonesian", "tanda vokal U, $U" in named),
        ("the Mode button says the mode in Indonesian", "Ketik Batak mati" in named),
    ]
    # Qt leaves popup menus out of the application's children on the bus, so
    # the text area's menu is checked offscreen (tst_translations) only.
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Mirong Editor"],
                            check=True, timeout=30, capture_output=True, text=True).stdout.split()[0]
    xdotool("windowfocus", "--sync", window)
    # A change inside the text area, which fills the top of the window, then
    # Ctrl+O: the question comes first.
    xdotool("mousemove", "--window", window, "360", "250", "click", "1")
    xdotool("type", "--delay", "50", "a")
    xdotool("key", "ctrl+o")
    buttons = wait_for(lambda: [n for n in names_of(application, "push button") if n == "Jangan simpan"])
    shown = names_of(application, "push button")
    checks.append(("the save question's buttons are in Indonesian: " + ", ".join(shown[-3:]),
                   buttons is not None and "Simpan" in shown and "Batal" in shown))
    labels = names_of(application, "label")
    checks.append(("the save question asks in Indonesian",
                   any(n.startswith("Teks sudah berubah") for n in labels)))
    xdotool("key", "Escape")
    return checks


def main():
    language = sys.argv[1] if len(sys.argv) > 1 else "en"
    application = find_application(30)
    if application is None:
        print("not ok - the editor is on the AT-SPI bus")
        print("0 passed, 1 failed")
        return 1
    nodes = list(walk(application))
    frames = [n for n in application if n is not None and n.getRoleName() == "frame"]
    named = {}
    for node in nodes:
        named.setdefault(node.name, node)
        # A key also by its label, the last part of its name ("letter KA, Ka").
        if node.getRoleName() == "push button" and ", " in node.name:
            named.setdefault(node.name.rsplit(", ", 1)[1], node)

    def role_of(name):
        return named[name].getRoleName() if name in named else None

    def description_of(name):
        return named[name].description if name in named else None

    if language == "id":
        checks = indonesian_checks(application, named)
        nodes = list(walk(application))
    else:
        checks = english_checks(frames, role_of, description_of)
    failed = 0
    for name, passed in checks:
        print(("ok - " if passed else "not ok - ") + name)
        failed += 0 if passed else 1
    if failed:
        for node in nodes:
            if node is not None:
                print("  # %s %r %r" % (node.getRoleName(), node.name, node.description))
    print("%d passed, %d failed" % (len(checks) - failed, failed))
    return 1 if failed else 0


def english_checks(frames, role_of, description_of):
    return [
        ("the window is a frame named by its caption",
         len(frames) == 1 and frames[0].name.startswith("Mirong Editor")),
        ("the text area is text named Text", role_of("Text") == "text"),
        ("Ka is a push button", role_of("Ka") == "push button"),
        ("Ka is named by what it writes and its label", role_of("letter KA, Ka") == "push button"),
        ("$U is named by what it writes", role_of("vowel sign U, $U") == "push button"),
        ("Lat is named pangolat", role_of("pangolat, Lat") == "push button"),
        ("the Mode button says the mode", role_of("Batak typing off") == "push button"),
        ("Ka tells its character and its Batak mode key",
         description_of("Ka") == "U+1BF4 (unassigned; the composing font draws KA). Batak mode: K"),
        ("Nda tells both of its Batak mode keys",
         (description_of("Nda") or "").endswith("Batak mode: Shift+N or Shift+Period")),
        ("^U says it shows as a box", "shown as a box with its code" in (description_of("^U") or "")),
        ("Wa2 has no key in Batak mode", (description_of("Wa2") or "").endswith("Batak mode: no key")),
        ("Klip! tells what it does", description_of("Klip!") == "Copies the whole text to the clipboard"),
    ]


sys.exit(main())
