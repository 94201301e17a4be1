#!/bin/sh
# Starts a CUPS server of its own (as root, no systemd) whose default printer writes PDF
# files, so that a test can read a printout back with pdftotext. It shares nothing with
# the machine's own CUPS: its settings, spool and socket live in DIR.
# usage: start.sh DIR   (prints cupsd's PID)
#   clients: CUPS_SERVER=DIR/cups.sock   printed jobs land in DIR/pdf as <title>.pdf
#   wait for a job before reading its PDF: lpstat -W not-completed -o
# Needs: cups cups-client printer-driver-cups-pdf poppler-utils
set -e
D=${1:?usage: start.sh DIR}
mkdir -p "$D/etc/ppd" "$D/spool/tmp" "$D/cache" "$D/state" "$D/log" "$D/pdf"
chmod 1777 "$D/pdf"
# The PDF writer reads its settings from /etc/cups, named after the printer's address:
# a name of this run's own keeps parallel runs apart.
id=$(basename "$D" | tr -c 'A-Za-z0-9\n' '_')_$$
echo "$id" >"$D/pdf-id"
printf 'Out %s\nLabel 0\nTitlePref 1\nGrp root\n' "$D/pdf" >"/etc/cups/cups-pdf-$id.conf"

cat >"$D/cups-files.conf" <<EOT
ServerRoot $D/etc
RequestRoot $D/spool
TempDir $D/spool/tmp
CacheDir $D/cache
StateDir $D/state
AccessLog $D/log/access_log
ErrorLog $D/log/error_log
PageLog $D/log/page_log
SystemGroup root
User lp
Group lp
EOT
cat >"$D/cupsd.conf" <<EOT
Listen $D/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
EOT
cupsd -f -c "$D/cupsd.conf" -s "$D/cups-files.conf" >"$D/log/cupsd.out" 2>&1 &
echo $! >"$D/cupsd.pid"
export CUPS_SERVER="$D/cups.sock"
i=0
until lpstat -r 2>/dev/null | grep -q 'is running'; do
  i=$((i+1))
  if [ $i -gt 200 ] || ! kill -0 "$(cat "$D/cupsd.pid")" 2>/dev/null; then
    echo "cupsd did not start, see $D/log" >&2; exit 1
  fi
  sleep 0.05
done
# pdftocairo keeps the printed text readable (pdftotext); Label and TitlePref give
# plain file names.
lpadmin -p FablewickPDF -E -v "cups-pdf:/$id" -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd \
  -o pdftops-renderer-default=pdftocairo -o Label=0 -o TitlePref=1
# The server's own default (lpoptions -d would write root's ~/.cups and outlive the run).
lpadmin -d FablewickPDF
cat "$D/cupsd.pid"
