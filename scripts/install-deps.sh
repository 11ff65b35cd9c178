#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the benchmarks need;
# clang with its sanitizer and libFuzzer runtimes and the symbolizer for their
# reports build and run the test tree, which LLVM's linker links, and CUPS
# (the scheduler, its clients and filters) runs the test that prints on a
# private cupsd. With --ci also what CI adds: a compiler cache and
# clang-format for the style check.
# Idempotent: packages already present are not downloaded again. Runs as root
# (or through sudo when available).
set -euo pipefail

PACKAGES=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libqt6sql6-sqlite libqt6sql6-odbc libqt6sql6-psql
  libjpeg62-turbo-dev libjpeg-turbo-progs libcups2-dev libsane-dev libsodium-dev
  unixodbc-dev odbcinst libsqliteodbc odbc-postgresql postgresql
  libshp-dev pxlib-dev libsqlite3-dev libpq-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core
  zbar-tools zint poppler-utils python3 python3-stdnum python3-dbf xvfb xauth imagemagick
  openbox xdotool x11-utils tesseract-ocr libxcb1-dev
  clang libclang-rt-14-dev llvm-14 lld
  cups
)
if [ "${1:-}" = "--ci" ]; then
  PACKAGES+=(ccache clang-format)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
