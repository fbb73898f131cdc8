#!/usr/bin/env bash
# Runs the smoke program in a real window under Xvfb: clicks its button through the window
# system, checks the answer and a screenshot, clicks the button a component put into the
# caption (its pressed look, its events in order) and looks for the caption mark, drags the
# window by its caption and closes it with its close button.
# Usage: run-smoke.sh <build dir> [artifact dir]
set -euo pipefail
build=${1:?build dir}
art=${2:-$build/artifacts/smoke}
mkdir -p "$art"
if [ -z "${KORVAN_SMOKE_IN_X:-}" ]; then
  export KORVAN_SMOKE_IN_X=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$art"
fi
unset QT_QPA_PLATFORM
out="$art/smoke.out"
: > "$out"
"$build/tests/smoke/smoke_window" > "$out" 2> "$art/smoke.err" &
pid=$!
fail() { echo "smoke: $*" >&2; cat "$out" "$art/smoke.err" >&2; kill "$pid" 2>/dev/null || true; exit 1; }
wait_for() {  # wait_for <word>: up to 10 s for a line starting with it
  for _ in $(seq 100); do
    grep -q "^$1" "$out" && return 0
    kill -0 "$pid" 2>/dev/null || fail "program ended before $1"
    sleep 0.1
  done
  fail "no $1"
}
# The screen pixel at x,y as "r,g,b".
pixel() {
  import -window root "$art/shot.png"
  identify -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" "$art/shot.png"
}

wait_for READY
read -r _ bx by sx sy cx cy tx ty < <(grep '^READY' "$out")
[ "$(pixel "$sx" "$sy")" = "255,0,0" ] || fail "status panel is not red before the click"
[ "$(pixel "$tx" "$((ty + 5))")" = "0,0,128" ] || fail "caption bar is not in the active caption colour"

xdotool mousemove "$bx" "$by" click 1
wait_for CLICKED
sleep 0.3
[ "$(pixel "$sx" "$sy")" = "0,255,0" ] || fail "status panel did not turn green"
cp "$art/shot.png" "$art/clicked.png"
xprop -id "$(xdotool search --name '^Smoke$' | head -1)" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
  fail "the stay-on-top form is not kept above"

read -r _ nx ny nfx nfy mx my < <(grep '^NCREADY' "$out")
[ "$(pixel "$mx" "$my")" = "255,255,255" ] || fail "the caption mark is not in the frame"
up_face=$(pixel "$nfx" "$nfy")
xdotool mousemove "$nx" "$ny" mousedown 1
wait_for NCDOWN
sleep 0.3
[ "$(pixel "$nfx" "$nfy")" != "$up_face" ] || fail "the caption button did not sink while held"
cp "$art/shot.png" "$art/ncpressed.png"
xdotool mouseup 1
wait_for NCUP
sleep 0.3
[ "$(grep '^NC[A-Z]*$' "$out" | tr '\n' ' ')" = "NCDOWN NCCLICKED NCUP " ] || fail "caption button events out of order"
[ "$(pixel "$nfx" "$nfy")" = "$up_face" ] || fail "the caption button did not come up"

xdotool mousemove "$tx" "$ty" mousedown 1
sleep 0.2
xdotool mousemove "$((tx + 30))" "$((ty + 20))"
sleep 0.2
xdotool mousemove "$((tx + 60))" "$((ty + 40))"
sleep 0.2
xdotool mouseup 1
wait_for MOVED
sleep 0.3
[ "$(pixel "$((sx + 60))" "$((sy + 40))")" = "0,255,0" ] || fail "the window did not follow its caption"

xdotool mousemove "$((cx + 60))" "$((cy + 40))" click 1
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "close button did not end the program"
wait "$pid" || fail "program ended with code $?"
echo "smoke: real window clicked, caption button clicked, moved and closed"
