#!/bin/sh
# Starts ZAHLENPILOT in the user's own working folder ~/.zahlenpilot. The
# shipped lottery file is copied there only when absent, so a user's own
# file is never replaced. The help file belongs to the program and is linked
# like it, so that it matches the installed version; a file of the user's
# own under that name stays.
set -e
self=$(readlink -f "$0")
prefix=${self%/bin/*}
programs="$prefix/lib/zahlenpilot"
shipped="$prefix/share/zahlenpilot"
dir="${HOME:?}/.zahlenpilot"
mkdir -p "$dir"
if [ -f "$shipped/LOTTO.ZP6" ] && [ ! -e "$dir/LOTTO.ZP6" ]; then
  cp "$shipped/LOTTO.ZP6" "$dir/LOTTO.ZP6"
fi
if [ ! -e "$dir/ZPDOS.HLP" ] || [ -L "$dir/ZPDOS.HLP" ]; then
  ln -sfn "$shipped/ZPDOS.HLP" "$dir/ZPDOS.HLP"
fi
ln -sfn "$programs/zpdos" "$dir/zpdos"
ln -sfn "$programs/zpstart" "$dir/zpstart"
cd "$dir"
exec ./zpstart
