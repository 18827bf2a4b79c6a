#!/usr/bin/env bash
# Sets up, builds, and runs the tools on a built-in sample set of console
# WADs and ROM images; everything lands in demo-out/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --demo
exec demo/run.sh build demo-out
