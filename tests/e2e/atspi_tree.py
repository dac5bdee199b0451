"""What a screen reader finds on the AT-SPI bus: the running editor's window
as a frame, the text area by its name, and the keys with their descriptions.
Run inside the session bus that the editor uses; prints TAP-like lines."""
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


def main():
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

    def role_of(name):
        return named[name].getRoleName() if name in named else None

    def description_of(name):
        return named[name].description if name in named else None

    checks = [
        ("the window is a frame named by its caption",
         len(frames) == 1 and frames[0].name.startswith("Mirong Editor")),
        ("the text area is text named Text", role_of("Text") == "text"),
        ("Ka is a push button", role_of("Ka") == "push button"),
        ("Ka tells its character and its Batak mode key",
         description_of("Ka") == "U+1BF4 (unassigned; the composing font draws KA). Batak mode: K"),
        ("Nda tells both of its Batak mode keys",
         (description_of("Nda") or "").endswith("Batak mode: Shift+N or Shift+Period")),
        ("^U says it shows as a box", "shown as a box with its code" in (description_of("^U") or "")),
        ("Wa2 has no key in Batak mode", (description_of("Wa2") or "").endswith("Batak mode: no key")),
        ("Klip! tells what it does", description_of("Klip!") == "Copies the whole text to the clipboard"),
    ]
    failed = 0
    for name, passed in checks:
        print(("ok - " if passed else "not ok - ") + name)
        failed += 0 if passed else 1
    if failed:
        for node in nodes:
            print("  # %s %r %r" % (node.getRoleName(), node.name, node.description))
    print("%d passed, %d failed" % (len(checks) - failed, failed))
    return 1 if failed else 0


sys.exit(main())
