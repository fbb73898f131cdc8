#!/usr/bin/env bash
# Runs the demo programs in real windows under Xvfb: each greets with its about box, shows its
# main window, records or fills its simulated signal at a button's press and ends through its
# close button with the farewell box. Keeps a screenshot of each step and checks that each
# shows what it should. Usage: run-demos.sh <build dir> [artifact dir]
set -euo pipefail
build=$(cd "${1:?build dir}" && pwd)
art=${2:-$build/artifacts/demos}
mkdir -p "$art"
art=$(cd "$art" && pwd)
if [ -z "${KORVAN_DEMOS_IN_X:-}" ]; then
  export KORVAN_DEMOS_IN_X=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$art"
fi
unset QT_QPA_PLATFORM
pid=
prog=
fail() {
  echo "demos: $prog: $*" >&2
  [ -f "$art/$prog.err" ] && cat "$art/$prog.err" >&2
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  exit 1
}
shot() { sleep "${2:-1}"; import -window root "$art/$1.png"; }
# True when a screenshot has more than a few colours (not blank).
busy() { [ "$(identify -format '%k' "$art/$1.png")" -gt 8 ]; }
# One channel (r, g or b) of a pixel.
channel() { identify -format "%[fx:int(255*p{$3,$4}.$2)]" "$art/$1.png"; }
# The number of colours in a rectangle (width height left top) of a screenshot, and its mean
# brightness in millionths.
colours() { convert "$art/$1.png" -crop "$2x$3+$4+$5" +repage -format '%k' info:; }
brightness() { convert "$art/$1.png" -crop "$2x$3+$4+$5" +repage -format '%[fx:int(mean*1000000)]' info:; }
# The main windows are maximised on the 1024 x 768 screen; their client area starts inside
# our frame.
cx=4 cy=23 cw=1016
start() {
  prog=$1
  (cd "$build/demos/$prog" && exec "./$prog") > "$art/$prog.out" 2> "$art/$prog.err" &
  pid=$!
  for _ in $(seq 100); do
    xdotool search --name "$2" >/dev/null 2>&1 && return
    kill -0 "$pid" 2>/dev/null || fail "program ended before its window showed"
    sleep 0.1
  done
  fail "no window \"$2\""
}
# The greeting at the first paint; Return closes it and the main window shows.
greet() {
  shot "$prog-greeting" 2
  busy "$prog-greeting" || fail "greeting screenshot is blank"
  box_shown "$prog-greeting" || fail "no about box at the first paint"
  xdotool key Return
  shot "$prog-main"
  if box_shown "$prog-main"; then fail "the about box did not close"; fi
}
# The farewell box after the close, then the program's end.
finish() {
  shot "$prog-farewell"
  box_shown "$prog-farewell" || fail "no farewell box at the end"
  xdotool key Return
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "the program did not end after the farewell"
  wait "$pid" || fail "program ended with code $?"
  pid=
}
# The about box, centred on the screen, shows its grey panel (neither the green nor the white
# of the displays behind it).
# Three points are probed, so a grid line of a display behind does not pass for the box.
box_shown() {
  local r g x y
  for p in "620 440" "583 431" "641 452"; do
    read -r x y <<< "$p"
    r=$(channel "$1" r "$x" "$y") g=$(channel "$1" g "$x" "$y")
    [ "$r" -gt 150 ] && [ "$r" -lt 240 ] && [ "$g" -gt 150 ] && [ "$g" -lt 240 ] || return 1
  done
}
# The client origin of a window that is not maximised, from its frame's geometry.
origin() {
  local wid
  wid=$(xdotool search --name "$1" | head -1)
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  ox=$((X + 4)) oy=$((Y + 23))
}

# ---- scope_show: the green screen stays empty until "trig" records the four traces.
start scope_show "Oscillo-Demo"
greet
[ "$(channel scope_show-main g 300 300)" -gt 100 ] && [ "$(channel scope_show-main r 300 300)" -lt 60 ] ||
  fail "no green screen"
panel=$((cx + cw - 270))
[ "$(colours scope_show-main 600 500 60 100)" -le 4 ] || fail "traces before any recording"
xdotool mousemove $((panel + 30)) $((cy + 470)) click 1
shot scope_show-recorded
[ "$(colours scope_show-recorded 600 500 60 100)" -gt 4 ] || fail "no traces after the trigger"
xdotool mousemove $((panel + 44)) $((cy + 592)) click 1
finish

# ---- trend_show: the recorder bar's Record fills the white display until Stop.
start trend_show "y/t-Graph Demo"
greet
origin "y/t-Graph Demo"
bar=$((oy + 476 + 4 + 18))
# The display's inside, clear of the grid's labels: white and grid lines only.
[ "$(colours trend_show-main 500 300 $((ox + 120)) $((oy + 80)))" -le 4 ] || fail "traces before any recording"
xdotool mousemove $((ox + 4 + 7 * 28 + 14)) $bar click 1
sleep 3
xdotool mousemove $((ox + 4 + 2 * 28 + 14)) $bar click 1
shot trend_show-recorded
[ "$(colours trend_show-recorded 200 300 $((ox + 50)) $((oy + 80)))" -gt 4 ] || fail "no traces after recording"
xdotool mousemove $((ox + 726 + 30)) $((oy + 476 + 22)) click 1
finish

# ---- pulse_show: the black display shows no traces until the fill dialog's random fill.
start pulse_show "Logic Analyzer Demo"
greet
panel=$((cy + 741 - 44))
xdotool mousemove $((cx + 200 + 46)) $((panel + 22)) click 1
for _ in $(seq 50); do xdotool search --name "^Data simulate\$" >/dev/null 2>&1 && break; sleep 0.1; done
origin "^Data simulate\$"
shot pulse_show-fill
xdotool mousemove $((ox + 16 + 60)) $((oy + 16 + 16)) click 1
shot pulse_show-random
# The random traces' edges light the black display up.
[ "$(brightness pulse_show-random 600 500 300 150)" -gt $(( $(brightness pulse_show-main 600 500 300 150) * 5 / 4 )) ] ||
  fail "no traces after the random fill"
xdotool mousemove $((cx + 200 + 5 * 98 + 46)) $((panel + 22)) click 1
finish

# ---- bars_show: twelve bars; "Orient" lays them down, "Animate" refills them every second.
# The number of pixels that differ between two screenshots in a rectangle (width height left top).
differ() {
  convert "$art/$1.png" -crop "$3x$4+$5+$6" +repage "$art/.a.png"
  convert "$art/$2.png" -crop "$3x$4+$5+$6" +repage "$art/.b.png"
  compare -metric AE "$art/.a.png" "$art/.b.png" null: 2>&1 | cut -d' ' -f1 || true
  rm -f "$art/.a.png" "$art/.b.png"
}
start bars_show "ChartBar Demo"
sleep 1
origin "ChartBar Demo"
shot bars_show-main
busy bars_show-main || fail "main window is blank"
xdotool mousemove $((ox + 8 + 45)) $((oy + 380 + 20)) click 1
shot bars_show-lying
[ "$(differ bars_show-main bars_show-lying 640 380 "$ox" "$oy")" -gt 5000 ] ||
  fail "the chart did not turn at Orient"
xdotool mousemove $((ox + 106 + 45)) $((oy + 380 + 20)) click 1
shot bars_show-animated 3
[ "$(differ bars_show-lying bars_show-animated 640 380 "$ox" "$oy")" -gt 500 ] ||
  fail "the bars did not move while animating"
xdotool mousemove $((ox + 106 + 45)) $((oy + 380 + 20)) click 1
shot bars_show-stopped
shot bars_show-kept 2
[ "$(differ bars_show-stopped bars_show-kept 640 380 "$ox" "$oy")" -eq 0 ] ||
  fail "the bars moved after the second Animate"
# The frame's close box ends the program.
xdotool mousemove $((ox - 4 + 631)) $((oy - 23 + 9)) click 1
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the program did not end at the close box"
wait "$pid" || fail "program ended with code $?"
pid=

# ---- hpgl_show: the pale sheet stays empty until Load reads the shipped demo plot.
start hpgl_show "HPGL-Plotter"
greet
panel=$((cy + 741 - 44))
[ "$(colours hpgl_show-main 500 400 80 100)" -le 2 ] || fail "a plot before any load"
xdotool mousemove $((cx + 8 + 4 * 88 + 42)) $((panel + 22)) click 1
sleep 2
xdotool type --delay 20 "$build/demos/hpgl_show/demo.plt"
xdotool key Return
shot hpgl_show-loaded 2
# The pens' lines darken the sheet.
[ "$(brightness hpgl_show-loaded 500 400 80 100)" -lt $(( $(brightness hpgl_show-main 500 400 80 100) * 97 / 100 )) ] ||
  fail "no plot after the load"
xdotool mousemove $((cx + 8 + 42)) $((panel + 22)) click 1
finish

# ---- uart_show: COM1 on a pseudo-terminal whose far end echoes what it hears; typed keys go
# out, the echo comes back into the receiver line.
peerdir=$(mktemp -d)
"$build/tests/demos/uart_peer" "$peerdir/path" "$peerdir/heard" &
peer=$!
trap 'kill "$peer" 2>/dev/null || true; rm -rf "$peerdir"' EXIT
for _ in $(seq 50); do [ -s "$peerdir/path" ] && break; sleep 0.1; done
prog=uart_show
[ -s "$peerdir/path" ] || fail "the far end made no pseudo-terminal"
KORVAN_COM1=$(cat "$peerdir/path")
export KORVAN_COM1
start uart_show "ComPort Test"
sleep 1
origin "ComPort Test"
shot uart_show-main
# A plain dialog of few colours: grey face, white lines, black and grey text, the buttons' frames.
[ "$(colours uart_show-main 402 224 "$ox" "$oy")" -gt 3 ] || fail "main window is blank"
# The receiver line (inside its frame) is plain white until something arrives.
[ "$(colours uart_show-main 200 10 $((ox + 40)) $((oy + 94)))" -le 1 ] || fail "the receiver line shows text before any"
xdotool mousemove $((ox + 336)) $((oy + 46)) click 1
sleep 0.5
xdotool mousemove $((ox + 140)) $((oy + 41)) click 1
xdotool type --delay 50 "Hello"
sleep 1
[ "$(cat "$peerdir/heard")" = "Hello" ] || fail "the far end heard \"$(cat "$peerdir/heard")\", not \"Hello\""
shot uart_show-echo
[ "$(colours uart_show-echo 200 10 $((ox + 16)) $((oy + 94)))" -gt 1 ] || fail "no echo in the receiver line"
# "Schließen" ends the program.
xdotool mousemove $((ox + 349)) $((oy + 201)) click 1
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the program did not end at its close button"
wait "$pid" || fail "program ended with code $?"
pid=
unset KORVAN_COM1
kill "$peer" 2>/dev/null || true
wait "$peer" 2>/dev/null || true
rm -rf "$peerdir"
trap - EXIT

# ---- Durare: Xvfb runs no tray, so the clock keeps its window (333 x 343, centred, no frame).
# The setup's alarm for the current minute maximises it within a second; a double click gives
# the size back; a second start tells and ends, handing over to the first.
# The geometry of the first window of a name: X, Y, WIDTH, HEIGHT.
geometry() { eval "$(xdotool getwindowgeometry --shell "$(xdotool search --onlyvisible --name "$1" | head -1)")"; }
# The instance guard's socket goes into a folder of this run's own.
old_run=${XDG_RUNTIME_DIR-}
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
# The alarm is set for the minute the setup opens in: leave the end of a minute out.
[ "$(date +%-S)" -lt 45 ] || sleep $((62 - $(date +%-S)))
prog=Durare
(cd "$build/demos/durare" && exec ./Durare) > "$art/$prog.out" 2> "$art/$prog.err" &
pid=$!
for _ in $(seq 100); do xdotool search --onlyvisible --name "^Z-VOR Durare\$" >/dev/null 2>&1 && break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null || fail "program ended before its window showed"
shot Durare-main
busy Durare-main || fail "main window is blank"
geometry "^Z-VOR Durare\$"
[ "$WIDTH" -eq 333 ] && [ "$HEIGHT" -eq 343 ] && [ "$X" -eq $(((1024 - 333) / 2)) ] ||
  fail "window at $X,$Y size ${WIDTH}x$HEIGHT, not 333 x 343 centred"
xdotool mousemove $((X + 166)) $((Y + 120)) click --repeat 2 --delay 80 1
for _ in $(seq 50); do xdotool search --onlyvisible --name "^Alarm Setup\$" >/dev/null 2>&1 && break; sleep 0.1; done
shot Durare-setup
geometry "^Alarm Setup\$"
[ "$WIDTH" -eq 171 ] || fail "no setup dialog at the double click"
xdotool mousemove $((X + 90)) $((Y + 98)) click 1
xdotool mousemove $((X + 85)) $((Y + 151)) click 1
for _ in $(seq 30); do
  geometry "^Z-VOR Durare\$"
  [ "$WIDTH" -eq 1024 ] && break
  sleep 0.1
done
shot Durare-alarm
[ "$WIDTH" -eq 1024 ] && [ "$HEIGHT" -eq 768 ] || fail "the alarm did not maximise the window"
xdotool mousemove 512 300 click --repeat 2 --delay 80 1
sleep 1
shot Durare-back
geometry "^Z-VOR Durare\$"
[ "$WIDTH" -eq 333 ] && [ "$HEIGHT" -eq 343 ] && [ "$X" -eq $(((1024 - 333) / 2)) ] ||
  fail "after the alarm the window is at $X,$Y size ${WIDTH}x$HEIGHT"
xdotool search --onlyvisible --name "^Alarm Setup\$" >/dev/null 2>&1 && fail "setup opened while the alarm was on"
(cd "$build/demos/durare" && exec ./Durare) > "$art/$prog-second.out" 2> "$art/$prog-second.err" &
second=$!
for _ in $(seq 50); do xdotool search --onlyvisible --name "^Information\$" >/dev/null 2>&1 && break; sleep 0.1; done
shot Durare-second
xdotool search --onlyvisible --name "^Information\$" >/dev/null 2>&1 || fail "no notice at the second start"
xdotool key Return
for _ in $(seq 50); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
kill -0 "$second" 2>/dev/null && { kill "$second"; fail "the second start did not end"; }
wait "$second" || fail "the second start ended with code $?"
kill -0 "$pid" 2>/dev/null || fail "the first instance ended at the second start"
# "Remove" sits in the tray's menu, which Xvfb does not have: the run ends the program itself.
kill "$pid"
wait "$pid" || true
pid=
rm -rf "$XDG_RUNTIME_DIR"
if [ -n "$old_run" ]; then XDG_RUNTIME_DIR=$old_run; else unset XDG_RUNTIME_DIR; fi

# ---- machine_show: the system information window; "Exit" hides it and leaves the notice.
prog=machine_show
(cd "$build/demos/machine_show" && exec ./machine_show) > "$art/$prog.out" 2> "$art/$prog.err" &
pid=$!
for _ in $(seq 100); do xdotool search --onlyvisible --name "SysInfo Demo" >/dev/null 2>&1 && break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null || fail "program ended before its window showed"
sleep 1
shot machine_show-main
origin "SysInfo Demo"
# The white value panels carry this machine's figures in dark text.
[ "$(colours machine_show-main 200 240 $((ox + 108)) $((oy + 16)))" -gt 2 ] || fail "no figures in the panels"
xdotool mousemove $((ox + 235)) $((oy + 303)) click 1
sleep 1
shot machine_show-notice
xdotool search --onlyvisible --name "SysInfo Demo" >/dev/null 2>&1 && fail "the window did not hide at Exit"
kill -0 "$pid" 2>/dev/null || fail "the program ended without its notice"
xdotool key Return
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the program did not end after the notice"
wait "$pid" || fail "program ended with code $?"
pid=

# ---- shaper_show: the mouse resting on channel 3's curve brings up the info window there.
# The pixels of a colour in a rectangle (width height left top) of a screenshot.
count() {
  convert "$art/$1.png" -crop "$3x$4+$5+$6" +repage -fill black +opaque "$2" -fill white -opaque "$2" \
    -format '%[fx:int(mean*w*h)]' info:
}
start shaper_show "CurveSynth-Demo"
greet
origin "CurveSynth-Demo"
# The info window's pale yellow, nowhere before the mouse rests on the plot.
info="#FFFF80"
[ "$(count shaper_show-main "$info" 660 600 "$ox" "$oy")" -eq 0 ] || fail "an info window before any rest"
# x = 75 Hz on the plot, half-way up: the window opens at the curve, above and right of it.
xdotool mousemove $((ox + 271)) $((oy + 290))
sleep 0.5
xdotool mousemove $((ox + 271)) $((oy + 291))
shot shaper_show-info 2
[ "$(count shaper_show-info "$info" 120 120 $((ox + 265)) $((oy + 110)))" -gt 500 ] ||
  fail "no info window at channel 3's curve"
xdotool mousemove $((ox + 800)) $((oy + 426)) click 1
finish

# ---- planes_show and plane_show: the white display stays empty until the fill buttons draw
# the four polynomials; the close button is the LED button at the panel's foot.
xy_show() {
  local title=$1 close_y=$2
  start "$prog" "$title"
  greet
  origin "$title"
  panel=$((ox + 820 - 150))
  [ "$(colours "$prog-main" 400 300 $((ox + 100)) $((oy + 80)))" -le 4 ] || fail "curves before any fill"
  for row in 0 1 2 3; do
    xdotool mousemove $((panel + 78)) $((oy + 8 + 11 + 30 * row)) click 1
    sleep 0.3
  done
  shot "$prog-filled"
  [ "$(colours "$prog-filled" 400 300 $((ox + 100)) $((oy + 80)))" -gt 4 ] || fail "no curves after the fills"
  xdotool mousemove $((panel + 75)) $((oy + close_y)) click 1
  finish
}
prog=planes_show
xy_show "xyGraphN-Demo" 328
prog=plane_show
xy_show "xyGraph-Demo" 362

echo "demos: each program greeted, showed its signal and said farewell; screenshots in $art"
