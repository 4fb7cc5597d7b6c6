#!/usr/bin/env bash
# Builds the Debian package and checks it: the paths it holds, its desktop entry, metainfo and
# man pages, its run-time dependencies, and that the commands run from its contents alone,
# extracted into a scratch folder away from the build tree.
#
#   tests/package/check-package.sh [BUILD_DIR]     (BUILD_DIR defaults to ./build)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD="$(cd "${1:-${VELTRANE_BUILD_DIR:-$ROOT/build}}" && pwd)"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
pass() { echo "ok: $*"; }

cmake --build "$BUILD" --target package

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")"
deb="$BUILD/veltrane_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "FAIL: no package $deb" >&2; exit 1; }
pass "package $(basename "$deb")"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
root="$scratch/root"
dpkg-deb -x "$deb" "$root"

# The paths the build expects in the package (veltrane-check's only once it is built).
dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' >"$scratch/contents"
while IFS= read -r path; do
  [ -n "$path" ] || continue
  if grep -qxF "$path" "$scratch/contents"; then pass "holds $path"; else fail "missing $path"; fi
done <"$BUILD/package-expected.txt"
has_check=0
grep -qxF /usr/bin/veltrane-check "$BUILD/package-expected.txt" && has_check=1

# Desktop entry and metainfo, as the desktop and software centres read them.
app_id="$(cat "$BUILD/package-app-id.txt")"
desktop="$root/usr/share/applications/$app_id.desktop"
metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
if desktop-file-validate "$desktop"; then pass "desktop-file-validate"; else fail "desktop entry"; fi
if appstreamcli validate --no-net "$metainfo"; then pass "appstreamcli validate"; else fail "metainfo"; fi
icon="$(sed -n 's/^Icon=//p' "$desktop")"
for size in 16 32 48 64 128 256; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
  if file "$png" | grep -q "PNG image data, $size x $size,"; then pass "icon $size"; else fail "icon $png"; fi
done
grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "metainfo does not launch $app_id.desktop"

# Man pages: one for each command, compressed, and formatted without a warning.
for command in "$root"/usr/bin/*; do
  page="$root/usr/share/man/man1/$(basename "$command").1.gz"
  if [ ! -f "$page" ]; then fail "no man page for $(basename "$command")"; continue; fi
  warnings="$(zcat "$page" | LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 2>&1)"
  if [ -z "$warnings" ]; then pass "man page $(basename "$page")"; else fail "$page: $warnings"; fi
done

# The commands link only libraries of the system, with no search path into a build tree.
for command in "$root"/usr/bin/*; do
  name="$(basename "$command")"
  if readelf -d "$command" | grep -qE 'RPATH|RUNPATH'; then fail "$name has a library search path"; fi
  if ldd "$command" | grep -vE '^\s*(linux-vdso|/lib64/ld-linux)' |
    grep -vE '=> /(usr/)?lib/' | grep -q .; then
    fail "$name links a library outside the system folders: $(ldd "$command")"
  else
    pass "$name links system libraries only"
  fi
done

# Run from the scratch folder with a bare environment.
run() {
  (cd "$scratch" && env -i PATH=/usr/bin:/bin HOME="$scratch" LANG=C.UTF-8 "$@")
}
for name in veltrane veltrane-render; do
  out="$(run "$root/usr/bin/$name" --version)" || fail "$name --version failed"
  if [ "$out" = "$name $version" ]; then pass "$name --version: $out"; else
    fail "$name --version printed '$out'"
  fi
done
iconv -f UTF-8 -t GBK "$ROOT/resources/samples/Text1.txt" >"$scratch/sample.txt"
if run "$root/usr/bin/veltrane-render" classic "$scratch/sample.txt" --png "$scratch/sample.png" \
  >"$scratch/render.out" && grep -q '^text ' "$scratch/render.out" &&
  file "$scratch/sample.png" | grep -q 'PNG image data'; then
  pass "veltrane-render drew the sample: $(file -b "$scratch/sample.png")"
else
  fail "veltrane-render on the sample: $(head -5 "$scratch/render.out")"
fi
if ((has_check)); then
  out="$(run "$root/usr/bin/veltrane-check" --version)" || fail "veltrane-check --version failed"
  if [ "$out" = "veltrane-check $version" ]; then pass "veltrane-check --version: $out"; else
    fail "veltrane-check --version printed '$out'"
  fi
  # 0 without findings, 1 with some; 2 or a crash is a failure.
  status=0
  run "$root/usr/bin/veltrane-check" "$scratch/sample.txt" >"$scratch/check.out" || status=$?
  if ((status <= 1)); then pass "veltrane-check on the sample (exit $status)"; else
    fail "veltrane-check on the sample exited $status: $(head -5 "$scratch/check.out")"
  fi
fi

# Run-time dependencies: the shared libraries, and what is loaded without a link.
info="$(dpkg-deb -I "$deb")"
depends="$(sed -n 's/^ Depends: //p' <<<"$info")"
recommends="$(sed -n 's/^ Recommends: //p' <<<"$info")"
echo "Depends: $depends"
echo "Recommends: $recommends"
names() { sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$1"; }
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins \
  fonts-arphic-uming fonts-wqy-zenhei; do
  if names "$depends" | grep -qxF "$package"; then pass "depends on $package"; else
    fail "no dependency on $package"
  fi
done
if names "$recommends" | grep -qxF qt6-translations-l10n; then
  pass "recommends qt6-translations-l10n"
else
  fail "does not recommend qt6-translations-l10n"
fi

if ((failures)); then
  echo "$failures package check(s) failed" >&2
  exit 1
fi
echo "package checks passed"
