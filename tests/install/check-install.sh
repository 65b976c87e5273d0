#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks every installed file
# with the tools a desktop uses on it, then builds the Debian package and
# checks its control data and contents.
# Usage: check-install.sh BUILD_DIR SOURCE_DIR INSTALL_CHECK ICON_SIZES (comma-separated)
set -uo pipefail
build=$1 source=$2 checker=$3 sizes=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }

# Exactly these files, nothing else.
expected=(bin/tokovnik bin/tokovnik-cli share/applications/tokovnik.desktop
          share/mime/packages/tokovnik.xml share/icons/hicolor/scalable/apps/tokovnik.svg
          share/man/man1/tokovnik.1.gz share/man/man1/tokovnik-cli.1.gz share/tokovnik/fpc-sr.msg)
for s in ${sizes//,/ }; do expected+=("share/icons/hicolor/${s}x${s}/apps/tokovnik.png"); done
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$work/installed"
diff -u "$work/expected" "$work/installed" >&2 || fail "the installed files differ from the list above"

# The programs run from the prefix, without the build tree.
for p in tokovnik tokovnik-cli; do
  [ -x "$prefix/bin/$p" ] || fail "bin/$p is not executable"
  "$prefix/bin/$p" --help >"$work/$p.help" 2>&1 || fail "$p --help failed"
  grep -q "^Upotreba:" "$work/$p.help" || fail "$p --help prints no usage"
done
example=$source/docs/examples/factorial.tkv
(cd "$work" && "$prefix/bin/tokovnik-cli" pas "$example" -o pas >/dev/null) || fail "the installed tokovnik-cli does not translate"
grep -q "^program Factorial(input,output);" "$work/pas/Factorial.pas" 2>/dev/null || fail "no Pascal program from the installed tokovnik-cli"

# The compiler's messages in Serbian, from the installed file; English
# without it.
if command -v fpc >/dev/null; then
  printf 'var n, i, f: integr;\n' >"$work/declarations.txt"
  first_message() { "$prefix/bin/tokovnik-cli" run "$example" --declarations "$work/declarations.txt" 2>&1 | head -1; }
  grep -qF 'red 2: Greska: Nepoznato ime "integr"' <<<"$(first_message)" ||
    fail "the installed tokovnik-cli does not speak Serbian: $(first_message)"
  mv "$prefix/share/tokovnik/fpc-sr.msg" "$work/fpc-sr.msg"
  grep -qF 'red 2: Greska: Identifier not found "integr"' <<<"$(first_message)" ||
    fail "without its message file the installed tokovnik-cli does not fall back on fpc's English: $(first_message)"
  mv "$work/fpc-sr.msg" "$prefix/share/tokovnik/fpc-sr.msg"
fi

# The desktop entry: valid without so much as a hint, and pointing at what
# was installed.
entry=$prefix/share/applications/tokovnik.desktop
if ! out=$(desktop-file-validate "$entry" 2>&1) || [ -n "$out" ]; then fail "desktop-file-validate: $out"; fi
exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -x "$prefix/bin/$exec_program" ] || fail "Exec names '$exec_program', which is not installed"
grep -qx 'Exec=tokovnik -- %f' "$entry" || fail "Exec does not hand over the file after --"
grep -qx 'Icon=tokovnik' "$entry" || fail "Icon is not the installed icon"
grep -qx 'MimeType=application/x-tokovnik;' "$entry" || fail "MimeType is not the installed type"

# The MIME type: well-formed, accepted by update-mime-database, and found
# through Qt's reader of the compiled database.
xmllint --noout "$prefix/share/mime/packages/tokovnik.xml" || fail "xmllint on the MIME type"
xmllint --noout "$prefix/share/icons/hicolor/scalable/apps/tokovnik.svg" || fail "xmllint on the SVG icon"
mkdir -p "$work/mime"
cp -r "$prefix/share" "$work/mime/share"
XDG_DATA_DIRS=$work/mime/share:/usr/share update-mime-database "$work/mime/share/mime" 2>"$work/umd.log" || fail "update-mime-database: $(cat "$work/umd.log")"
[ -s "$work/umd.log" ] && fail "update-mime-database warns: $(cat "$work/umd.log")"
grep -q '^50:application/x-tokovnik:\*\.tkv$' "$work/mime/share/mime/globs2" || fail "no *.tkv in globs2"
mkdir -p "$work/samples" "$work/home" "$work/run"
chmod 700 "$work/run"
XDG_RUNTIME_DIR=$work/run XDG_DATA_HOME=$work/home XDG_DATA_DIRS=$work/mime/share:/usr/share \
  "$checker" "$work/mime" "$example" "$work/samples" || fail "install_check"

# The manual pages: groff formats them without a warning.
for page in tokovnik tokovnik-cli; do
  man=$prefix/share/man/man1/$page.1.gz
  warnings=$(zcat "$man" | groff -man -Tutf8 -ww -z 2>&1)
  [ -z "$warnings" ] || fail "$page.1: $warnings"
  # Read to its end first: grep -q stops at the NAME line, and the formatter
  # still writing would then fail the pipeline with SIGPIPE.
  text=$(zcat "$man" | groff -man -Tascii -P-c 2>/dev/null | col -bx)
  grep -Eq "^ +$page +- " <<<"$text" || fail "$page.1 has no NAME line for $page"
done

# The Debian package: its control data and every file, under /usr.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/deb" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack -G DEB"; }
deb=$(ls "$work"/deb/tokovnik_*.deb 2>/dev/null | head -1)
if [ -z "$deb" ]; then
  fail "no package"
else
  info=$(dpkg-deb --info "$deb")
  for field in "Package: tokovnik" "Architecture: $(dpkg --print-architecture)" "Section: education"; do
    grep -q "^ $field$" <<<"$info" || fail "dpkg-deb --info lacks '$field'"
  done
  depends=$(sed -n 's/^ Depends: //p' <<<"$info")
  for d in fonts-liberation libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 libqt6svg6 libc6; do
    grep -Eq "(^|, )$d( |,|$)" <<<"$depends" || fail "Depends lacks $d: $depends"
  done
  dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort >"$work/packaged"
  diff -u "$work/expected" "$work/packaged" >&2 || fail "the package's files differ from the list above"
  dpkg-deb --contents "$deb" | awk '$6 == "./usr/bin/tokovnik" {print $1}' | grep -qx -- '-rwxr-xr-x' ||
    fail "usr/bin/tokovnik is not executable in the package"
fi

exit "$failed"
