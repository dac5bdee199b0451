#!/usr/bin/env python3
"""Runs the benchmarks of bench/ from a build directory and writes the results.

Called by scripts/bench.sh after it has built them; see docs/performance.md.
Writes <out>/summary.md (the tables) and <out>/raw/ (every line each run printed,
and the callgrind dumps).
"""

import argparse
import glob
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

# Recovery copies go to a scratch folder of the run's own: none of the user's
# is offered at a measured start, and the runs leave none among them.
ENV = dict(os.environ, QT_SCALE_FACTOR="1", QT_ENABLE_HIGHDPI_SCALING="0",
           XDG_STATE_HOME=tempfile.mkdtemp(prefix="mirong-bench-state-"))


def fields(line):
    """'a=1 b=x c="y z"' -> {'a': '1', 'b': 'x', 'c': 'y z'}"""
    return {k: v.strip('"') for k, v in re.findall(r'(\w+)=("[^"]*"|\S+)', line)}


def machine():
    cpu = "unknown"
    with open("/proc/cpuinfo") as info:
        for line in info:
            if line.startswith("model name"):
                cpu = line.split(":", 1)[1].strip()
                break
    load = open("/proc/loadavg").read().split()[:3]
    return {"nproc": os.cpu_count(), "cpu": cpu, "load": " ".join(load)}


class Xvfb:
    """An X server of our own on a free display, stopped by its process id."""

    def __enter__(self):
        read, write = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            self.display = ":" + pipe.readline().strip()
        return self

    def __exit__(self, *exc):
        self.proc.send_signal(signal.SIGTERM)
        self.proc.wait(timeout=10)


# Start-up subjects: the program, the floor showing what the started program
# shows (read from the file that `bench_startup dump` wrote), and the floor of
# earlier figures (designed captions, empty text area).
STARTUP_SUBJECTS = ("mirong", "floor", "floor-empty")


def startup_cmd(build, subject, shown):
    cmd = [os.path.join(build, "bench_startup"), subject]
    return cmd + [shown] if subject == "floor" else cmd


def run_startup(build, subject, env, shown):
    start = time.monotonic_ns()
    out = subprocess.run(startup_cmd(build, subject, shown), env=env,
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, timeout=60).stdout
    line = next(l for l in out.splitlines() if l.startswith("painted_ns="))
    f = fields(line)
    return (int(f["painted_ns"]) - start) / 1e6, int(f["hwm_kb"]), int(f["rss_kb"])


def startup(build, runs, env, raw, tag, shown, warmup=2):
    """Interleaved fresh processes, in turning order; the first `warmup` of each are not counted."""
    samples = {s: [] for s in STARTUP_SUBJECTS}
    with open(os.path.join(raw, f"startup-{tag}.txt"), "w") as log:
        for i in range(runs + warmup):
            order = STARTUP_SUBJECTS[i % 3:] + STARTUP_SUBJECTS[:i % 3]
            for subject in order:
                ms, hwm, rss = run_startup(build, subject, env, shown)
                log.write(f"run={i} subject={subject} ms={ms:.2f} hwm_kb={hwm} rss_kb={rss}\n")
                if i >= warmup:
                    samples[subject].append((ms, hwm, rss))
    return {s: tuple(statistics.median(x[k] for x in v) for k in range(3)) for s, v in samples.items()}


def callgrind(cmd, env, workdir, extra=()):
    """Runs cmd under callgrind; returns {dump description: instructions}."""
    os.makedirs(workdir, exist_ok=True)
    for old in glob.glob(os.path.join(workdir, "callgrind.out.*")):
        os.remove(old)
    subprocess.run(["valgrind", "--tool=callgrind", *extra,
                    "--callgrind-out-file=" + os.path.join(workdir, "callgrind.out.%p")] + cmd,
                   env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=7200)
    counts = {}
    for dump in glob.glob(os.path.join(workdir, "callgrind.out.*")):
        desc = summary = None
        with open(dump) as data:
            for line in data:
                if line.startswith("desc: Trigger: Client Request: "):
                    desc = line.split(": ", 3)[3].strip()
                elif line.startswith("summary:") or line.startswith("totals:"):
                    summary = int(line.split()[1])
                    break
        if desc:
            counts[desc] = summary
    return counts


def edit_timed(build, args, env, raw):
    cmd = [os.path.join(build, "bench_edit"), "--rounds", str(args.rounds), "--budget-ms", str(args.budget_ms)]
    if args.sizes:
        cmd += ["--sizes", args.sizes]
    out = subprocess.run(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                         check=True, timeout=7200).stdout
    with open(os.path.join(raw, "edit.txt"), "w") as log:
        log.write(out)
    rows = [fields(l) for l in out.splitlines() if l.startswith("op=")]
    head = next((fields(l) for l in out.splitlines() if l.startswith("machine")), {})
    return rows, head


def edit_counted(build, env, raw, sizes):
    counts = {}
    # A step in a long paragraph takes long enough to time well, and 100 K
    # of it under callgrind would take most of an hour: count only 1 K there.
    for shape, shape_sizes in (("lines", sizes), ("paragraph", [s for s in sizes if s <= 1000])):
        if not shape_sizes:
            continue
        cmd = [os.path.join(build, "bench_edit"), "--count", "--reps", "3", "--shapes", shape,
               "--sizes", ",".join(map(str, shape_sizes))]
        counts.update(callgrind(cmd, env, os.path.join(raw, "callgrind-edit-" + shape), ["--collect-atstart=no"]))
    per = {}
    for desc, ir in counts.items():
        f = fields(desc)
        per[(f["op"], f["size"], f["shape"], f["where"], f["subject"])] = ir / int(f["reps"])
    return per


def edit_check(build, env, raw, sizes, ops, wheres, limit, reps=3):
    """The regression check: instructions of the program's steps against the
    floor's in the same run, in short lines. Returns the lines to report and
    whether every ratio is within the limit."""
    cmd = [os.path.join(build, "bench_edit"), "--count", "--reps", str(reps), "--shapes", "lines",
           "--sizes", ",".join(map(str, sizes)), "--where", ",".join(wheres), "--ops", ",".join(ops)]
    out_dir = os.path.join(raw, "callgrind-check")
    counts = callgrind(cmd, env, out_dir, ["--collect-atstart=no"])
    lines, ok = [], True
    for size in sizes:
        for where in wheres:
            for op in ops:
                key = f"op={op} size={size} shape=lines where={where}"
                program = counts.get(f"{key} subject=mirong reps={reps}")
                floor = counts.get(f"{key} subject=floor reps={reps}")
                if program is None or floor is None:
                    lines.append(f"{key}: no count (was bench_edit built with <valgrind/callgrind.h>?)")
                    ok = False
                    continue
                ratio = program / floor
                verdict_text = "ok" if ratio <= limit else f"ABOVE {limit:.2f}"
                lines.append(f"{key}: mirong {program / reps / 1e3:,.0f} K floor {floor / reps / 1e3:,.0f} K "
                             f"per step, ratio {ratio:.3f} {verdict_text}")
                ok = ok and ratio <= limit
    return lines, ok


def printing(build, runs, env, raw, lines=10000):
    samples = {"mirong": [], "peer": []}
    tmp = tempfile.mkdtemp(prefix="mirong-bench-")
    try:
        with open(os.path.join(raw, "print.txt"), "w") as log:
            for i in range(runs):
                for subject in (("mirong", "peer") if i % 2 == 0 else ("peer", "mirong")):
                    out = subprocess.run([os.path.join(build, "bench_print"), subject,
                                          os.path.join(tmp, subject + ".pdf"), str(lines), "600"],
                                         env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                         text=True, check=True, timeout=600).stdout
                    line = next(l for l in out.splitlines() if l.startswith("print_ms="))
                    log.write(f"run={i} subject={subject} {line}\n")
                    f = fields(line)
                    samples[subject].append((float(f["print_ms"]), int(f["peak_kb"]) - int(f["before_kb"]),
                                             int(f["hwm_kb"]), int(f["pages"])))
    finally:
        shutil.rmtree(tmp)
    return {s: tuple(statistics.median(x[k] for x in v) for k in range(4)) for s, v in samples.items()}


def verdict(ok):
    return "met" if ok else "**missed**"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("out")
    parser.add_argument("--startup-runs", type=int, default=21)
    parser.add_argument("--print-runs", type=int, default=5)
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--budget-ms", type=int, default=1500)
    parser.add_argument("--sizes", default="1000,100000,1000000")
    parser.add_argument("--no-counts", action="store_true", help="skip the callgrind instruction counts")
    parser.add_argument("--no-xcb", action="store_true", help="skip start-up under Xvfb")
    parser.add_argument("--only", choices=("startup", "edit", "print"),
                        help="run only the start-up, the editing or the printing benchmarks")
    parser.add_argument("--smoke", action="store_true",
                        help="one short run of each program, offscreen and without callgrind: "
                             "shows that the benchmarks still run, its figures mean nothing")
    parser.add_argument("--check", action="store_true",
                        help="only the regression check: callgrind counts of the --ops steps (a click "
                             "and a typed key unless told) in short lines against the floor; fails when "
                             "a ratio is above --limit")
    parser.add_argument("--limit", type=float, default=1.10)
    parser.add_argument("--ops", default="click-ba,type-b")
    parser.add_argument("--where", default="end,middle")
    args = parser.parse_args()
    warmup, print_lines = 2, 10000
    if args.smoke:
        args.startup_runs, args.print_runs, args.rounds, args.budget_ms = 1, 1, 1, 1
        args.sizes, args.no_counts, args.no_xcb = "1000", True, True
        warmup, print_lines = 0, 200

    raw = os.path.join(args.out, "raw")
    os.makedirs(raw, exist_ok=True)
    # A desktop's screen, as the tests have it: on Qt's default 800 x 600 the
    # window would be drawn smaller than designed.
    screen = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "offscreen-screen.json")
    offscreen = dict(ENV, QT_QPA_PLATFORM="offscreen:configfile=" + os.path.normpath(screen))
    sizes = [int(s) for s in args.sizes.split(",")]
    if args.check:
        if not shutil.which("valgrind"):
            sys.exit("valgrind is missing: the check counts instructions with callgrind "
                     "(scripts/packages.sh lists it)")
        lines, ok = edit_check(args.build, offscreen, raw, sizes, args.ops.split(","), args.where.split(","),
                               args.limit)
        print("\n".join(lines))
        if not ok:
            sys.exit(f"a step costs more than {args.limit:.2f} times the floor's instructions "
                     f"(dumps in {os.path.join(raw, 'callgrind-check')})")
        return
    m = machine()
    md = []
    say = md.append
    say(f"Machine: {m['nproc']} cores, {m['cpu']}; load average at start {m['load']}.")

    if args.only in (None, "startup"):
        # 1 and 5: start-up time and memory.
        shown = os.path.join(raw, "started-window.bin")
        subprocess.run([os.path.join(args.build, "bench_startup"), "dump", shown], env=offscreen,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=120)
        print("start-up (offscreen)...", file=sys.stderr)
        up = {"offscreen": startup(args.build, args.startup_runs, offscreen, raw, "offscreen", shown, warmup)}
        if not args.no_xcb and shutil.which("Xvfb"):
            print("start-up (xcb under Xvfb)...", file=sys.stderr)
            with Xvfb() as x:
                up["xcb"] = startup(args.build, args.startup_runs, dict(ENV, QT_QPA_PLATFORM="xcb", DISPLAY=x.display),
                                    raw, "xcb", shown, warmup)
        up_ir = {}
        if not args.no_counts:
            print("start-up (callgrind)...", file=sys.stderr)
            for subject in STARTUP_SUBJECTS:
                c = callgrind(startup_cmd(args.build, subject, shown), offscreen,
                              os.path.join(raw, "callgrind-startup-" + subject))
                up_ir[subject] = c.get("startup")

        say("")
        say(f"### Start-up to the first paint (median of {args.startup_runs} fresh processes each)")
        say("")
        say("`floor`: plain Qt showing what the started window shows (its captions, fonts and text); "
            "`empty floor`: the designed captions and an empty text area, the floor of earlier figures.")
        say("")
        say("| platform | mirong | floor | ratio | goal | | empty floor | ratio to it |")
        say("| --- | ---: | ---: | ---: | --- | --- | ---: | ---: |")
        for platform, r in up.items():
            ratio = r["mirong"][0] / r["floor"][0]
            say(f"| {platform} | {r['mirong'][0]:.1f} ms | {r['floor'][0]:.1f} ms | {ratio:.2f} | ≤ 1.15 | {verdict(ratio <= 1.15)} "
                f"| {r['floor-empty'][0]:.1f} ms | {r['mirong'][0] / r['floor-empty'][0]:.2f} |")
        if up_ir:
            ratio = up_ir["mirong"] / up_ir["floor"]
            say(f"| instructions (callgrind, offscreen) | {up_ir['mirong'] / 1e6:.0f} M | {up_ir['floor'] / 1e6:.0f} M | {ratio:.2f} | ≤ 1.15 | {verdict(ratio <= 1.15)} "
                f"| {up_ir['floor-empty'] / 1e6:.0f} M | {up_ir['mirong'] / up_ir['floor-empty']:.2f} |")
        say("")
        say("### Memory after start-up (median, at the first paint)")
        say("")
        say("| platform | figure | mirong | floor | ratio | goal | |")
        say("| --- | --- | ---: | ---: | ---: | --- | --- |")
        for platform, r in up.items():
            for index, figure in ((1, "peak (VmHWM)"), (2, "resident (VmRSS)")):
                ratio = r["mirong"][index] / r["floor"][index]
                say(f"| {platform} | {figure} | {r['mirong'][index] / 1024:.1f} MiB | {r['floor'][index] / 1024:.1f} MiB "
                    f"| {ratio:.2f} | ≤ 1.15 | {verdict(ratio <= 1.15)} |")

    if args.only in (None, "edit"):
        # 2 and 3: a click or a key in long texts.
        print("editing (timed)...", file=sys.stderr)
        rows, head = edit_timed(args.build, args, offscreen, raw)
        counts = {}
        if not args.no_counts:
            print("editing (callgrind)...", file=sys.stderr)
            counts = edit_counted(args.build, offscreen, raw, sizes)
        say("")
        say(f"### A click or a key, to the paint it causes (median µs; text area {head.get('memo', '?')} px, "
            f"{head.get('font', '?')}, Qt {head.get('qt', '?')}, {head.get('platform', '?')})")
        say("")
        say("Instructions are per step (callgrind, 3 steps each); `growth` is this size's "
            "figure over the 1 K figure of the same case (goal ≤ 2).")
        say("")
        say("| step | shape | caret | size | mirong | floor | ratio ≤ 1.5 | growth ≤ 2 | mirong instr. | floor instr. | instr. ratio ≤ 1.10 | instr. growth |")
        say("| --- | --- | --- | ---: | ---: | ---: | --- | --- | ---: | ---: | --- | --- |")
        base = {(r["op"], r["shape"], r["where"]): float(r["mirong_us"]) for r in rows if r["size"] == str(min(sizes))}
        # The recovery copy is not an edit: its figures go in a table of their own.
        copies = [r for r in rows if r["op"] == "write-copy"]
        for r in rows:
            if r["op"] == "write-copy":
                continue
            key = (r["op"], r["shape"], r["where"])
            mus, fus = float(r["mirong_us"]), float(r["floor_us"])
            ratio = mus / fus
            growth = mus / base[key] if key in base else float("nan")
            cm = counts.get((r["op"], r["size"], r["shape"], r["where"], "mirong"))
            cf = counts.get((r["op"], r["size"], r["shape"], r["where"], "floor"))
            cb = counts.get((r["op"], str(min(sizes)), r["shape"], r["where"], "mirong"))
            instr = ("| — | — | — | — |" if cm is None else
                     f"| {cm / 1e3:.0f} K | {cf / 1e3:.0f} K | {cm / cf:.2f} {verdict(cm / cf <= 1.10)} "
                     f"| {cm / cb:.1f} {verdict(cm / cb <= 2)} |")
            say(f"| {r['op']} | {r['shape']} | {r['where']} | {int(r['size']):,} | {mus:.0f} | {fus:.0f} "
                f"| {ratio:.2f} {verdict(ratio <= 1.5)} | {growth:.1f} {verdict(growth <= 2)} {instr}")
        if copies:
            say("")
            say("The recovery copy written at once (`write-copy`) against a plain save of the same text "
                "(QSaveFile, UTF-8); no goal:")
            say("")
            say("| shape | caret | size | mirong | floor | ratio | mirong instr. | floor instr. | instr. ratio |")
            say("| --- | --- | ---: | ---: | ---: | --- | ---: | ---: | --- |")
            for r in copies:
                mus, fus = float(r["mirong_us"]), float(r["floor_us"])
                cm = counts.get((r["op"], r["size"], r["shape"], r["where"], "mirong"))
                cf = counts.get((r["op"], r["size"], r["shape"], r["where"], "floor"))
                instr = ("| — | — | — |" if cm is None else f"| {cm / 1e3:.0f} K | {cf / 1e3:.0f} K | {cm / cf:.2f} |")
                say(f"| {r['shape']} | {r['where']} | {int(r['size']):,} | {mus:.0f} | {fus:.0f} | {mus / fus:.2f} {instr}")
        unpainted = [r for r in rows if r["unpainted"] != "0/0" and r["op"] != "write-copy"]
        if unpainted:
            say("")
            say("Steps that caused no paint (program/floor), and of them the steps that left the text "
                "as it was: " + ", ".join(
                    f"{r['op']} {r['shape']} {r['where']} {r['size']}: {r['unpainted']}, unchanged "
                    f"{r.get('unpainted_unchanged', '?')}" for r in unpainted) + ".")
            edited = [r for r in unpainted if r.get("unpainted_unchanged") != r["unpainted"]]
            if edited:
                say("")
                say("**An edit that was not painted** (the view did not follow it): " + ", ".join(
                    f"{r['op']} {r['shape']} {r['where']} {r['size']}" for r in edited) + ".")

    if args.only in (None, "print"):
        # 4: printing.
        print("printing...", file=sys.stderr)
        p = printing(args.build, args.print_runs, offscreen, raw, print_lines)
        say("")
        say(f"### Printing {print_lines:,} lines to a 600 dpi PDF (median of {args.print_runs} fresh processes each)")
        say("")
        say("| figure | mirong | peer (QTextDocument::print) | ratio |")
        say("| --- | ---: | ---: | ---: |")
        say(f"| time | {p['mirong'][0]:.0f} ms | {p['peer'][0]:.0f} ms | {p['mirong'][0] / p['peer'][0]:.2f} |")
        say(f"| memory added while printing (peak) | {p['mirong'][1] / 1024:.1f} MiB | {p['peer'][1] / 1024:.1f} MiB | {p['mirong'][1] / p['peer'][1]:.2f} |")
        say(f"| process peak (VmHWM) | {p['mirong'][2] / 1024:.1f} MiB | {p['peer'][2] / 1024:.1f} MiB | {p['mirong'][2] / p['peer'][2]:.2f} |")
        say(f"| pages | {p['mirong'][3]:.0f} | {p['peer'][3]:.0f} | |")

    m2 = machine()
    say("")
    say(f"Load average at the end: {m2['load']}.")
    with open(os.path.join(args.out, "summary.md"), "w") as out:
        out.write("\n".join(md) + "\n")
    print("\n".join(md))


if __name__ == "__main__":
    main()
