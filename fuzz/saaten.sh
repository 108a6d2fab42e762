#!/usr/bin/env bash
# Writes a seed corpus for every fuzz target: the data set the build makes,
# each file behind the target's own leading bytes, and a few small inputs
# made by hand. Usage: fuzz/saaten.sh DATA_DIR OUT_DIR
set -euo pipefail
daten=$1
aus=$2
rm -rf "$aus"
mkdir -p "$aus"/fuzz_archiv "$aus"/fuzz_pcx "$aus"/fuzz_font "$aus"/fuzz_cmf "$aus"/fuzz_nachricht
record=$((768 + 64000))

# Archive: record number, page, palette flag, then the file. Whole archives
# would make every input a megabyte; two records show the format as well.
{ printf '\x00\x03\x01\x00'; head -c $((1 + record)) "$daten/ZEL.001" | tail -c +2; } >"$aus/fuzz_archiv/ein-satz"
{ printf '\x10\x04\x00'; head -c $((1 + 2 * record)) "$daten/ZEL.000"; } >"$aus/fuzz_archiv/gekuerzt"
printf '\x05\x01\x01\x00' >"$aus/fuzz_archiv/nur-kopf"
printf '\xff\x00\x01' >"$aus/fuzz_archiv/leer"

# Picture: target page, palette flag, then the file; the decoder also reads
# the whole input as a stream.
n=0
for bild in "$daten"/*.MCP; do
  { printf "\\x0$((n % 5))\\x0$((n % 2))"; cat "$bild"; } >"$aus/fuzz_pcx/$(basename "$bild")"
  n=$((n + 1))
done
{ printf '\x01\x01'; head -c 128 /dev/zero; printf '\xc0\x05\xc1\xc5\xff\x00\x0c'; head -c 768 /dev/zero; } \
  >"$aus/fuzz_pcx/kleinst"

# Font: page, x, y, colour, background, number (16 bits each, little
# endian), one spare byte, then 2048 font bytes and the text.
{ printf '\x04\x2c\x01\x64\x00\xff\x00\xff\xff\x39\x30\x00'; cat "$daten/C_Z88.FNT"; printf 'KEINER GEWINNT ....'; } \
  >"$aus/fuzz_font/rand"
{ printf '\x00\xff\xff\xbe\x00\xff\x00\x00\x00\xf0\xd8\x00'; cat "$daten/C_Z88.FNT"; printf 'FEHLER 1'; } \
  >"$aus/fuzz_font/mitte"
printf '\x05\x0a\x00\x0a\x00\x07\x00\x00\x00\x01\x00\x00\x1f\x11\x1f' >"$aus/fuzz_font/kurz"

# Songs as they are, and one second of two notes by hand.
cp "$daten"/*.CMF "$aus/fuzz_cmf/"
printf '\x43\x54\x4d\x46\x01\x01\x28\x00\x38\x00\x30\x00\x64\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x01\x11\x4f\x00\xf1\xd2\x53\x74\x00\x00\x06\x00\x00\x00\x00\x00\x00\xc0\x00\x00\x90\x3c\x7f\x00\x3e\x7f\x32\x80\x3c\x40\x00\x3e\x40\x00\x90\x40\x7f\x32\x80\x40\x40\x00\xff\x2f\x00' \
  >"$aus/fuzz_cmf/sekunde"

# Network messages: a topic, a newline, the payload, as a broker delivers
# them (the seal is made by the target itself), and a kept seat's file.
sid=0123456789abcdef
printf 'a/e/2\n{"sid":"%s","art":"zug","spalte":3,"zeile":7,"check":"{\\"feld1\\":[],\\"punkte\\":[0,0,-10000]}"}' $sid \
  >"$aus/fuzz_nachricht/zug"
printf 'a/e/1\n{"sid":"%s","art":"start","menu0":2,"ri":0,"check":"{}"}' $sid >"$aus/fuzz_nachricht/start"
printf 'b/q\n{"sid":"%s","bis":4}' $sid >"$aus/fuzz_nachricht/quittung"
printf 'a/da\n{"sid":"%s","stand":"weg"}' $sid >"$aus/fuzz_nachricht/stand"
printf 'raum\n{"sid":"%s","c":"%064d"}' $sid 0 >"$aus/fuzz_nachricht/raum"
printf 'b/e/9\n{"sid":"%s","art":"aus_dem_takt","feld":"punkte","hier":"[1]","dort":"[2]"}' $sid \
  >"$aus/fuzz_nachricht/takt"
