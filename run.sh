#!/usr/bin/env bash
# Builds ZAHLENPILOT (release) and starts it through its launcher in ./work,
# a working folder that holds the programs (zpdos, zpstart and the
# companion kombimst), the help file and the two lottery files.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
cd "$root"
bash cmake/install_deps.sh

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)" --target zpdos zpstart kombimst

mkdir -p work
ln -sfn ../build/release/ui/shell/zpdos work/zpdos
ln -sfn ../build/release/launcher/zpstart work/zpstart
ln -sfn ../build/release/ui/kombimst/kombimst work/kombimst
ln -sfn ../help/ZPDOS.HLP work/ZPDOS.HLP
# The user's own lottery files are never overwritten, nor a link of the
# user's that leads nowhere.
for file in LOTTO.ZP6 LOTTOMI.ZP6; do
  if [ -L "work/$file" ] && [ ! -e "work/$file" ]; then
    echo "run.sh: work/$file: verweist auf $(readlink "work/$file"), doch" \
         "diese Datei gibt es nicht; bitte wiederherstellen oder den" \
         "Verweis löschen." >&2
    exit 1
  fi
  [ -e "work/$file" ] || cp "data/$file" "work/$file"
done

cd work
exec ./zpstart
