#!/bin/sh
# Starts ZAHLENPILOT in the user's own working folder ~/.zahlenpilot. The
# shipped lottery file and help file are copied there only when absent, so a
# user's own files are never replaced.
set -e
self=$(readlink -f "$0")
prefix=${self%/bin/*}
programs="$prefix/lib/zahlenpilot"
shipped="$prefix/share/zahlenpilot"
dir="${HOME:?}/.zahlenpilot"
mkdir -p "$dir"
for file in LOTTO.ZP6 ZPDOS.HLP; do
  if [ -f "$shipped/$file" ] && [ ! -e "$dir/$file" ]; then
    cp "$shipped/$file" "$dir/$file"
  fi
done
ln -sfn "$programs/zpdos" "$dir/zpdos"
ln -sfn "$programs/zpstart" "$dir/zpstart"
cd "$dir"
exec ./zpstart
