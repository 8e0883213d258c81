#!/usr/bin/env bash
# Sets up what is missing, builds everything and starts the launcher.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake --preset release
cmake --build --preset release -j"$(nproc)"
app=build/release/app
if [ -x "$app/Quilmara" ]; then
  exec "$app/Quilmara"
else
  exec "$app/Arxius_models/Brenova"
fi
