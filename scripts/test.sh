#!/usr/bin/env bash
# Sets up a fresh machine, builds everything with the sanitizers and -Werror, and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"

build="${VANTREL_TEST_BUILD_DIR:-$root/build/ci}"
jobs="$(nproc)"
# Line tables (-g1) are what the sanitizers' reports need; full debug information would double
# the time of the largest sources and of every link.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
      -DVANTREL_SANITIZE=ON -DVANTREL_WERROR=ON -DVANTREL_BUILD_BENCH=ON
cmake --build "$build" --parallel "$jobs"
cd "$build"
ctest --output-on-failure --parallel "$jobs" --timeout 600
