#!/usr/bin/env bash
# Set-up, build, install the suite into build/suite and start it from there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
build=${BUILD_DIR:-$root/build}
suite=$build/suite
cmake --install "$build" --prefix "$suite" >/dev/null
cd "$suite"
if [ -x ./GASPUL1 ]; then
  exec ./GASPUL1
fi
exec ./GASPUL/TALVEK_11/TALVEK_11
