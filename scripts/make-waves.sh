#!/usr/bin/env bash
# Makes the spoken prompts that the telling screen and the microphone check play.
# Usage: scripts/make-waves.sh [language] [output folder]
#   language: en (the default), de, fr or es, or FW_LANG in the environment. The texts are
#   read from translations/prompts_<language>.txt (a wave file's name, a tab, what is said).
#   English goes to assets/waves, another language to assets/waves/<language>.
# Needs espeak-ng and sox (Debian: apt-get install espeak-ng sox).
# Each prompt is 16-bit mono PCM at 22050 samples per second, with a short
# silence before and after and its loudness evened out.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
lang=${FW_LANG:-en}
if [[ ${1:-} =~ ^[a-z][a-z]$ ]]; then lang=$1; shift; fi
case "$lang" in
  en) default_voice=en-gb+f2; default_out="$here/../assets/waves" ;;   # a clear British voice
  de) default_voice=de+f2 ;;
  fr) default_voice=fr-fr+f2 ;;
  es) default_voice=es+f2 ;;
  *) echo "no voice for the language \"$lang\": use en, de, fr or es" >&2; exit 2 ;;
esac
texts="$here/../translations/prompts_$lang.txt"
[ -f "$texts" ] || { echo "no prompt texts for \"$lang\": $texts is missing" >&2; exit 1; }
out=${1:-${default_out:-"$here/../assets/waves/$lang"}}
voice=${FABLEWICK_VOICE:-$default_voice}
speed=${FABLEWICK_SPEED:-135}        # words a minute: a little slower than usual, for young listeners
pitch=${FABLEWICK_PITCH:-55}

for tool in espeak-ng sox; do
  command -v "$tool" >/dev/null || { echo "$tool is needed: apt-get install espeak-ng sox" >&2; exit 1; }
done
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

say() {   # say FILE TEXT
  local file=$1 text=$2
  espeak-ng -v "$voice" -s "$speed" -p "$pitch" -g 3 -w "$tmp/raw.wav" -- "$text"
  # Even the loudness, trim the synthesiser's own silence, then put back a short
  # lead-in (so the start is never clipped by a waking sound device) and a tail.
  sox "$tmp/raw.wav" -r 22050 -b 16 -c 1 "$tmp/trim.wav" \
      silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse
  sox "$tmp/trim.wav" "$tmp/clean.wav" highpass 80 norm -1 fade t 0.01 -0 0.03 pad 0.15 0.25
  mv "$tmp/clean.wav" "$out/$file"
  printf '%-18s %5.2f s  "%s"\n' "$file" "$(soxi -D "$out/$file")" "$text"
}

while IFS=$'\t' read -r file text; do
  [[ -z $file || $file == \#* ]] && continue
  [[ $file == *.wav && -n $text ]] || { echo "a line of $texts is not \"file.wav<tab>text\": $file" >&2; exit 1; }
  say "$file" "$text"
done < "$texts"
