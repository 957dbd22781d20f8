#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$ROOT/scripts/setup.sh"
exec "$ROOT/build/bin/krossvord"
