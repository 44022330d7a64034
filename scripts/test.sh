#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --build build
export QT_QPA_PLATFORM=offscreen
cd build
# How fast the pages open and how much memory they hold: printed as a
# report (and kept as build/benchmark.csv) before the tests, so that the
# test summary closes the output. Its figures never fail the run; only the
# tool failing to run does.
./benchmark --reps 11 --startup-runs 5 --top 15 --csv benchmark.csv
ctest --output-on-failure -j "$(nproc)" --timeout 300
