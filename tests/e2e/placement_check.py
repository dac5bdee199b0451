"""The running editor under a window manager on a screen of a given size: its
frame wholly on the screen, every button wholly inside the window and on the
screen (by the extents AT-SPI gives), and Klip! clicked where it is, with the
clipboard read back by another process. Run inside the editor's session bus;
prints TAP-like lines.

Usage: placement_check.py SCREEN_WIDTH SCREEN_HEIGHT"""
import re
import subprocess
import sys
import time

import pyatspi


def run(*cmd):
    return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, timeout=15).stdout


def find_application(limit):
    end = time.time() + limit
    while time.time() < end:
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == "Mirong" and application.childCount > 0:
                return application
        time.sleep(0.2)
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def client_geometry(window):
    # xwininfo, not xdotool, whose place of a framed window counts the
    # frame's offset twice.
    info = run("xwininfo", "-id", window)
    fields = dict(re.findall(r"^\s*(Absolute upper-left [XY]|Width|Height):\s+(-?\d+)", info, re.M))
    return tuple(int(fields[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


def settled_geometry(window):
    """The client's place once it stopped moving: the one correction for the
    frame comes right after the window is first shown."""
    last, since = None, time.time()
    end = time.time() + 15
    while time.time() < end:
        now = client_geometry(window)
        if now != last:
            last, since = now, time.time()
        elif time.time() - since > 1.5:
            break
        time.sleep(0.1)
    return last


def inside(inner, outer):
    ix, iy, iw, ih = inner
    ox, oy, ow, oh = outer
    return ox <= ix and oy <= iy and ix + iw <= ox + ow and iy + ih <= oy + oh


def main():
    screen = (0, 0, int(sys.argv[1]), int(sys.argv[2]))
    results = []

    def check(name, passed, detail=""):
        results.append(passed)
        print(("ok - " if passed else "not ok - ") + name)
        if not passed and detail:
            print("  # " + detail)

    window = run("xdotool", "search", "--sync", "--onlyvisible", "--name", "^Mirong Editor").split()
    application = find_application(30)
    if not window or application is None:
        check("the window shows and is on the AT-SPI bus", False)
        return 1
    window = window[0]
    client = settled_geometry(window)
    extents = [int(v) for v in re.findall(r"\d+", run("xprop", "-id", window, "_NET_FRAME_EXTENTS").split("=")[-1])]
    check("the window manager tells the frame", len(extents) == 4, repr(extents))
    left, right, top, bottom = extents if len(extents) == 4 else (0, 0, 0, 0)
    outer = (client[0] - left, client[1] - top, client[2] + left + right, client[3] + top + bottom)
    print(f"# frame {outer}, client {client}")
    check("the whole frame, title bar included, is on the screen", inside(outer, screen),
          f"frame {outer}, screen {screen}")

    buttons = [n for n in walk(application) if n.getRoleName() == "push button"]
    shown = {}
    for button in buttons:
        e = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        shown[button.name] = (e.x, e.y, e.width, e.height)
    cut = [f"{name} {box}" for name, box in shown.items() if not (inside(box, client) and inside(box, screen))]
    check("all 66 buttons are there", len(buttons) == 66, f"{len(buttons)} buttons")
    check("every button is whole in the window and on the screen", not cut and len(buttons) > 0,
          f"client {client}; cut: " + "; ".join(cut[:8]))

    klip = shown.get("Klip!")
    if klip is None:
        check("Klip! copies the text", False, "no button named Klip!")
        return 1
    run("xdotool", "mousemove", str(klip[0] + klip[2] // 2), str(klip[1] + klip[3] // 2), "click", "1")
    # The confirmation box takes the focus; Return closes it.
    box = run("xdotool", "search", "--sync", "--onlyvisible", "--name", "^Mirong$").split()
    if box:
        run("xdotool", "windowactivate", "--sync", box[0])
        run("xdotool", "key", "Return")
    copied = ""
    end = time.time() + 10
    while time.time() < end and "AGREE" not in copied:
        copied = run("xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING")
        time.sleep(0.2)
    check("Klip! clicked where it is puts the start-up text on the clipboard", "AGREE" in copied,
          repr(copied[:80]))

    failed = results.count(False)
    print(f"{len(results) - failed} passed, {failed} failed")
    return 1 if failed else 0


sys.exit(main())
