#!/usr/bin/env bash
# Builds ZAHLENPILOT (release) and starts it through its launcher in ./work,
# a working folder that holds the two programs, the help file and the
# lottery file.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
cd "$root"
bash cmake/install_deps.sh

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)" --target zpdos zpstart

mkdir -p work
ln -sfn ../build/release/ui/zpdos work/zpdos
ln -sfn ../build/release/launcher/zpstart work/zpstart
ln -sfn ../help/ZPDOS.HLP work/ZPDOS.HLP
# The user's own lottery file is never overwritten.
[ -e work/LOTTO.ZP6 ] || cp data/LOTTO.ZP6 work/LOTTO.ZP6

cd work
exec ./zpstart
