#!/usr/bin/env bash
# Installs the build into a temporary prefix and uses it from there: the installed builder-cli
# runs without a display, finds its data beside itself, checks and compiles a project; the
# desktop entries validate; no installed file names the build tree.
# usage: installtest.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

# Stripped, as the package installs them: debug information names the compiler's folders.
cmake --install "$build" --prefix "$prefix" --strip >/dev/null
cli=$prefix/bin/builder-cli
[ -x "$cli" ] || fail "no builder-cli in $prefix/bin"

# The installed tree alone: no data folder, platform or working folder from the build's tests.
unset BREVIX_DATADIR
export BREVIX_WORKDIR=$prefix/work
export QT_QPA_PLATFORM=xcb DISPLAY=:97
mkdir -p "$BREVIX_WORKDIR"

"$cli" --version | grep -q '^builder-cli [0-9]' || fail "builder-cli --version"
"$cli" new "$prefix/projects/Press" >/dev/null || fail "builder-cli new"
project=$prefix/projects/Press/Press.KX3
"$cli" check "$project" >/dev/null || fail "builder-cli check $project"
"$cli" compile "$project" -o "$prefix/out" >/dev/null 2>&1 || fail "builder-cli compile $project"
[ -s "$prefix/out/KX.bin" ] || fail "no KX.bin in $prefix/out"
example=$(find "$prefix/share/brevix/Examples" -name '*.KX3' | head -n 1)
[ -n "$example" ] || fail "no example project installed"
"$cli" compile "$example" -o "$prefix/example-out" >/dev/null 2>&1 || fail "compile $example"

for entry in "$prefix"/share/applications/*.desktop; do
    desktop-file-validate "$entry" || fail "$entry does not validate"
done
[ -f "$prefix/share/mime/packages/brevix-project.xml" ] || fail "no MIME type for .KX3"
[ -f "$prefix/share/man/man1/builder-cli.1" ] || fail "no man page"
[ -f "$prefix/share/bash-completion/completions/builder-cli" ] || fail "no bash completion"
PKG_CONFIG_PATH=$prefix/lib/pkgconfig:$prefix/lib/x86_64-linux-gnu/pkgconfig \
    pkg-config --cflags --libs picora | grep -q -- '-lpicora' || fail "pkg-config picora"

if grep -rlF --exclude-dir=work --exclude-dir=projects --exclude-dir=out \
    --exclude-dir=example-out -- "$build" "$prefix"; then
    fail "installed files name the build tree $build"
fi
echo "install test: passed in $prefix"
