#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and uses it as another project would: configures,
# builds and tests tests/consumer against it, starts its program, and builds the program once
# more with pkg-config alone.
#   tests/consumer/run.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
cmake -S tests/consumer -B "$work/cmake" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cmake" --parallel "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$work/cmake" --output-on-failure

# A program still running after a while has read its form and entered the loop.
runs() {
  local status=0
  QT_QPA_PLATFORM=offscreen timeout 3 "$1" || status=$?
  if [ "$status" -ne 124 ]; then
    echo "FAILED: $1 ended with status $status instead of running" >&2
    exit 1
  fi
}
runs "$work/cmake/panel_app"

pc=$(dirname "$(find "$prefix" -name korvan7.pc | head -1)")
# The form text is embedded by the generated source of the CMake build.
# shellcheck disable=SC2046
c++ -std=c++20 -Wall -Wextra -Werror -o "$work/panel_app_pc" \
  tests/consumer/main.cpp tests/consumer/panel.cpp "$work/cmake/panel_resources.cpp" \
  $(PKG_CONFIG_PATH="$pc" pkg-config --cflags --libs korvan7)
runs "$work/panel_app_pc"
echo "consumer built and ran against the installed tree"
