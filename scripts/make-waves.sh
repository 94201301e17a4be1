#!/usr/bin/env bash
# Makes the spoken prompts that the telling screen and the microphone check play.
# Usage: scripts/make-waves.sh [output folder]      (default: assets/waves)
# Needs espeak-ng and sox (Debian: apt-get install espeak-ng sox).
# Each prompt is 16-bit mono PCM at 22050 samples per second, with a short
# silence before and after and its loudness evened out.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-"$here/../assets/waves"}
voice=${FABLEWICK_VOICE:-en-gb+f2}   # a clear British voice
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
  espeak-ng -v "$voice" -s "$speed" -p "$pitch" -g 3 -w "$tmp/raw.wav" "$text"
  # Even the loudness, trim the synthesiser's own silence, then put back a short
  # lead-in (so the start is never clipped by a waking sound device) and a tail.
  sox "$tmp/raw.wav" -r 22050 -b 16 -c 1 "$tmp/trim.wav" \
      silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse
  sox "$tmp/trim.wav" "$tmp/clean.wav" highpass 80 norm -1 fade t 0.01 -0 0.03 pad 0.15 0.25
  mv "$tmp/clean.wav" "$out/$file"
  printf '%-18s %5.2f s  "%s"\n' "$file" "$(soxi -D "$out/$file")" "$text"
}

say "start.wav"         "Here is your first picture. When you are ready, click the green box, and start telling your story."
say "choosenext.wav"    "Now choose the next picture for your story."
say "carryon.wav"       "Great! Now carry on with your story."
say "chosend.wav"       "You have chosen an ending. Now tell the end of your story."
say "speechon.wav"      "Spoken help is on."
say "speechoff.wav"     "Spoken help is off."
say "speakers work.wav" "If you can hear this, your speakers are working."
