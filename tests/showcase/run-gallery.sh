#!/usr/bin/env bash
# Runs panel_gallery in a real window under Xvfb: the greeting box, the main window, the
# shading button, the About button and the Exit button with its farewell; keeps a screenshot
# of each and checks that each shows what it should. Usage: run-gallery.sh <build dir> [artifact dir]
set -euo pipefail
build=$(cd "${1:?build dir}" && pwd)
art=${2:-$build/artifacts/gallery}
mkdir -p "$art"
art=$(cd "$art" && pwd)
if [ -z "${KORVAN_GALLERY_IN_X:-}" ]; then
  export KORVAN_GALLERY_IN_X=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$art"
fi
unset QT_QPA_PLATFORM
export SDL_AUDIODRIVER=dummy
cd "$build/showcase"
./panel_gallery > "$art/gallery.out" 2> "$art/gallery.err" &
pid=$!
fail() { echo "gallery: $*" >&2; cat "$art/gallery.err" >&2; kill "$pid" 2>/dev/null || true; exit 1; }
shot() { sleep "${2:-1}"; import -window root "$art/$1.png"; }
# True when a screenshot has more than a few colours (not blank).
busy() { [ "$(identify -format '%k' "$art/$1.png")" -gt 8 ]; }
# One channel (r, g or b) of a pixel.
channel() { identify -format "%[fx:int(255*p{$3,$4}.$2)]" "$art/$1.png"; }
# The about box, centred on the screen, shows its grey panel where the background is blue.
box_shown() { [ "$(channel "$1" r 600 430)" -gt 150 ]; }

for _ in $(seq 100); do
  xdotool search --name "Z-VOR Computers" >/dev/null 2>&1 && break
  kill -0 "$pid" 2>/dev/null || fail "program ended before its window showed"
  sleep 0.1
done
# The maximised main window fills the screen; its client area starts inside our frame.
cx=4 cy=23

shot greeting 2
busy greeting || fail "greeting screenshot is blank"
box_shown greeting || fail "no about box at the first paint"

xdotool key Return
shot main
busy main || fail "main window screenshot is blank"
box_shown main && fail "the about box did not close"
[ "$(channel main b 20 400)" -gt 200 ] && [ "$(channel main b 1000 400)" -lt 32 ] ||
  fail "the background does not run from blue to black"

xdotool mousemove $((cx + 526 + 15)) $((cy + 36 + 15)) click 1
shot shaded
[ "$(channel shaded b 20 400)" = "$(channel shaded b 1000 400)" ] ||
  fail "the shading button did not turn the background to run from top to bottom"

xdotool mousemove $((cx + 623 + 15)) $((cy + 4 + 15)) click 1
shot about
box_shown about || fail "the About button showed no box"
xdotool key Return
sleep 0.5

# Every demo window there is: its tool-bar button (left, top) and its caption. Each opens,
# shows something, and closes by its title-bar close box.
while read -r left top caption; do
  xdotool mousemove $((cx + left + 15)) $((cy + top + 15)) click 1
  pattern="^$(printf '%s' "$caption" | sed 's/[][().*^$+?{}|\\]/\\&/g')\$"
  wid=
  for _ in $(seq 50); do
    wid=$(xdotool search --name "$pattern" 2>/dev/null | head -1) && [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || fail "the button at $left,$top opened no window \"$caption\""
  name=$left-$top-$(echo "$caption" | tr -c 'A-Za-z0-9\n' '_')
  shot "window-$name"
  busy "window-$name" || fail "window \"$caption\" is blank"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  xdotool mousemove $((X + WIDTH - 12)) $((Y + 9)) click 1
  for _ in $(seq 50); do xdotool search --name "$pattern" >/dev/null 2>&1 || break; sleep 0.1; done
  xdotool search --name "$pattern" >/dev/null 2>&1 && fail "window \"$caption\" did not close by its close box"
done <<'WINDOWS'
4 4 Bevel 3D
62 4 Led-Tasten Demo
91 4 Schiebeschalter Demo
120 4 Leucht-Taster Demo
207 4 Schiebeschalter Demo
236 4 Drehschalter Demo
265 4 Schiebepoti Demo
293 4 Drehpoti Demo
33 4 LedCheck Demo
294 36 MultiBmp Demo
322 4 Daumenrad-Schalter Demo
585 4 Textscroll Demo
351 4 7-Segment Display Demo
33 36 RotLabel Demo
62 36 Ini-File Editor Demo
91 36 KeyBoard Demo
120 36 Fifo Demo
149 36 NumEdit Demo
178 36 JoyStick Demo
207 36 LeftRight Demo
236 36 UpDown Demo
323 36 GamePort Demo
352 36 Schnittstellen-Demo ComPort
381 36 Stroke Text Demo
410 36 Korvan PlaySound-Demo
439 36 SmartTimer Demo
497 36 Z-VOR Korvan SysInfo Demo
555 36 Control Timer Demo
149 4 TextSpin Demo
178 4 Slider Demo
4 36 SerieSpin Demo
585 36 BoxLine Demo
380 4 MagicEye (Gauge) Demo
409 4 Panelmeter horizontal Demo
438 4 Panel-Meter vertikal Demo
467 4 Meter 120grad Demo
496 4 Meter 180grad Demo
525 4 Meter 270grad Demo
555 4 Meter 360grad Demo
265 36 Gauge Demo
WINDOWS

xdotool mousemove $((cx + 623 + 15)) $((cy + 36 + 15)) click 1
shot farewell
box_shown farewell || fail "no farewell box at the end"
xdotool key Return
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the program did not end after the farewell"
wait "$pid" || fail "program ended with code $?"
echo "gallery: greeting, main window, shading, about box, the demo windows and farewell shown; screenshots in $art"
