#!/bin/sh
# Starts ZAHLENPILOT in the user's own working folder ~/.zahlenpilot. The
# shipped lottery files are copied there only when absent, so a user's own
# file is never replaced; a link of the user's that leads nowhere stops the
# start with a German message instead of being replaced or ignored. The
# help file belongs to the program and is linked like it, so that it
# matches the installed version; a file of the user's own under that name
# stays.
set -e
me=zahlenpilot
usage="Aufruf: zahlenpilot [--help | --version]"
bad_call() {
  echo "$me: $1" >&2
  echo "$usage" >&2
  exit 2
}
case $# in
  0) ;;
  1)
    case $1 in
      --help)
        echo "$usage"
        echo "Startet ZAHLENPILOT im Arbeitsordner ~/.zahlenpilot; die"
        echo "mitgelieferten Lottodateien kommen dorthin, wenn sie fehlen."
        exit 0 ;;
      --version)
        echo "$me @PROJECT_VERSION@"
        exit 0 ;;
    esac
    bad_call "unbekannte Angabe: $1" ;;
  *) bad_call "zu viele Angaben: $*" ;;
esac

fail() {
  echo "$me: $1" >&2
  exit 1
}

self=$(readlink -f "$0")
prefix=${self%/bin/*}
programs="$prefix/lib/zahlenpilot"
shipped="$prefix/share/zahlenpilot"
[ -n "${HOME:-}" ] || fail "HOME ist nicht gesetzt: kein Arbeitsordner."
dir="$HOME/.zahlenpilot"
mkdir -p "$dir" 2>/dev/null ||
  fail "$dir: Der Arbeitsordner lässt sich nicht anlegen."

# Copies a shipped lottery file into the working folder when none of that
# name is there. The copy is made under a temporary name and linked into
# place, which never replaces a file; a copy cut short leaves nothing.
provide() {
  target="$dir/$1"
  [ -f "$shipped/$1" ] || return 0
  if [ -L "$target" ] && [ ! -e "$target" ]; then
    fail "$target: verweist auf $(readlink "$target"), doch diese Datei gibt es nicht.
Hängen Sie den Datenträger ein oder stellen Sie die Datei wieder her; oder
löschen Sie den Verweis, dann wird die mitgelieferte $1 kopiert."
  fi
  [ -e "$target" ] && return 0
  part="$dir/.$1.$$"
  if ! cp "$shipped/$1" "$part" 2>/dev/null ||
     ! { ln "$part" "$target" 2>/dev/null || [ -e "$target" ]; }; then
    rm -f "$part"
    fail "$target: Die mitgelieferte Lottodatei lässt sich nicht anlegen."
  fi
  rm -f "$part"
}
provide LOTTO.ZP6
provide LOTTOMI.ZP6
# Links one of the program's files into the working folder.
link() {
  ln -sfn "$1" "$dir/$2" 2>/dev/null ||
    fail "$dir/$2: Der Verweis auf $1 lässt sich nicht anlegen."
}
if [ ! -e "$dir/ZPDOS.HLP" ] || [ -L "$dir/ZPDOS.HLP" ]; then
  link "$shipped/ZPDOS.HLP" ZPDOS.HLP
fi
link "$programs/zpdos" zpdos
link "$programs/zpstart" zpstart
link "$programs/kombimst" kombimst
cd "$dir"
exec ./zpstart
