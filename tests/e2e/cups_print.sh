#!/usr/bin/env bash
# Printing through a real CUPS server: a private cupsd on a socket in a
# temporary folder, a cups-pdf queue as the default printer, and the program's
# Print command checked on the PDF that cups-pdf writes; then the same with no
# default printer. Usage: cups_print.sh <tst_print_cups executable>
#
# cups-pdf runs as root (its backend is mode 0700, so cupsd starts it as
# root) and reads its settings only from /etc/cups: cups-pdf-<queue>.conf
# when the device URI is cups-pdf:/<queue>. The test writes that file for its
# own queue so that the PDFs, the spool and the log stay in the temporary
# folder, and removes it again.
set -euo pipefail

driver=$1
queue=MirongPDF
spare=MirongSpare
ppd_name=lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
cups_pdf_conf=/etc/cups/cups-pdf-$queue.conf
marker="# Written by Mirong's CUPS test; removed when it ends."

if [ "$(id -u)" -ne 0 ]; then
  # cupsd must run as root to start cups-pdf, and the queue's settings live in /etc/cups.
  if [ -z "${CI:-}" ]; then
    echo "SKIP: needs root"
    exit 77
  fi
  echo "FAIL: needs root" >&2
  exit 1
fi
for tool in cupsd lpadmin lpstat pdftotext pdfinfo; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing" >&2; exit 1; }
done
[ -x /usr/lib/cups/backend/cups-pdf ] || { echo "FAIL: cups-pdf's backend is missing" >&2; exit 1; }
[ -f /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd ] || { echo "FAIL: cups-pdf's PPD is missing" >&2; exit 1; }
if [ -e "$cups_pdf_conf" ] && ! grep -qxF "$marker" "$cups_pdf_conf"; then
  echo "FAIL: $cups_pdf_conf exists and is not ours; not touching it" >&2
  exit 1
fi

work=$(mktemp -d /tmp/mirong-cups.XXXXXX)
cupsd_pid=
cleanup() {
  local status=$?
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
  fi
  if [ "$status" -ne 0 ] && [ -d "$work/log" ]; then
    echo "---- cupsd error_log (last 60 lines)"
    tail -n 60 "$work/log/error_log" 2>/dev/null || true
    echo "---- lpadmin"
    cat "$work/log/lpadmin.err" 2>/dev/null || true
    echo "---- cups-pdf log"
    cat "$work"/log/cups-pdf-*_log 2>/dev/null || true
  fi
  rm -f "$cups_pdf_conf"
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Filters run as lp: they need to reach the spool and write the temp folder.
chmod 0755 "$work"
mkdir -p "$work"/{conf,spool,cache,state,log,out,cups-pdf-spool,home,client}
install -d -o root -g lp -m 1770 "$work/tmp"

cat >"$work/cupsd.conf" <<EOF
Listen $work/cups.sock
LogLevel debug
MaxLogSize 0
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
EOF
cat >"$work/cups-files.conf" <<EOF
ServerRoot $work/conf
RequestRoot $work/spool
TempDir $work/tmp
CacheDir $work/cache
StateDir $work/state
ServerBin /usr/lib/cups
DataDir /usr/share/cups
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
FileDevice No
User lp
Group lp
SystemGroup root
Sandboxing Relaxed
EOF
cat >"$cups_pdf_conf" <<EOF
$marker
Out $work/out
AnonDirName $work/out
Spool $work/cups-pdf-spool
Log $work/log
LogType 7
Grp root
EOF

cupsd -f -c "$work/cupsd.conf" -s "$work/cups-files.conf" >"$work/log/cupsd.out" 2>&1 &
cupsd_pid=$!

# Every CUPS client here talks to this server only, with no per-user or
# system-wide lpoptions choosing a default behind the test's back.
export CUPS_SERVER=$work/cups.sock
export CUPS_SERVERROOT=$work/client
export HOME=$work/home
unset LPDEST PRINTER

for _ in $(seq 100); do
  [ -S "$CUPS_SERVER" ] && lpstat -r >/dev/null 2>&1 && break
  kill -0 "$cupsd_pid" 2>/dev/null || { echo "FAIL: cupsd exited" >&2; cat "$work/log/cupsd.out" >&2; exit 1; }
  sleep 0.1
done
lpstat -r

# pdftocairo keeps the text as text on the way to PostScript, so the PDF
# cups-pdf makes from it can be read back.
lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -m "$ppd_name" -o pdftops-renderer-default=pdftocairo 2>>"$work/log/lpadmin.err"
lpadmin -p "$spare" -E -v "cups-pdf:/$queue" -m "$ppd_name" -o pdftops-renderer-default=pdftocairo 2>>"$work/log/lpadmin.err"
lpadmin -d "$queue"
lpstat -d

echo "== printing on the default printer"
MIRONG_CUPS_OUT=$work/out "$driver" printsOnTheDefaultPrinter

echo "== no default printer"
# Removing the default queue leaves the server without a default, with the
# spare queue still there to catch anything that would print anyway.
lpadmin -x "$queue"
lpstat -d
if lpstat -d | grep -q "system default destination:"; then
  echo "FAIL: the server still has a default printer" >&2
  exit 1
fi
jobs_before=$(lpstat -W all -o | wc -l)
MIRONG_CUPS_OUT=$work/out "$driver" reportsNoDefaultPrinter
jobs_after=$(lpstat -W all -o | wc -l)
if [ "$jobs_before" -ne "$jobs_after" ]; then
  echo "FAIL: a job reached the server without a default printer" >&2
  lpstat -W all -o >&2
  exit 1
fi
echo "== done"
