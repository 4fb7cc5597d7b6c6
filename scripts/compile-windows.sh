#!/usr/bin/env bash
# Compiles the Windows files of the platform services (platform/*Windows.cpp) with the plain
# C++ parts they stand on, using MinGW, and links them into a small program that calls them, so
# that the Windows branch is known to compile and link without a Windows machine. Needs
# Debian's g++-mingw-w64-x86-64.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CXX="${MINGW_CXX:-x86_64-w64-mingw32-g++}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
flags=(-std=c++20 -Wall -Wextra -Wpedantic -Werror -I"$ROOT/platform")
sources=("$ROOT"/platform/*Windows.cpp "$ROOT/platform/SafeSaveCore.cpp")
objects=()
for source in "${sources[@]}"; do
  object="$out/$(basename "$source" .cpp).o"
  echo "$CXX -c $(basename "$source")"
  "$CXX" "${flags[@]}" -c "$source" -o "$object"
  objects+=("$object")
done
cat >"$out/main.cpp" <<'CPP'
#include "SafeSaveCore.h"

int main() {
    return SafeSave::ReplaceFile("saved.txt", "text\r\n") ? 0 : 1;
}
CPP
"$CXX" "${flags[@]}" "$out/main.cpp" "${objects[@]}" -static -o "$out/safe-save.exe"
echo "Windows branch compiled and linked: $(file -b "$out/safe-save.exe" | cut -d, -f1)"
