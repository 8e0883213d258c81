#!/usr/bin/env bash
# Installs what building, running and testing Brenova needs on Debian 12,
# asking apt-get only for what is missing.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libzip-dev
  qt6-l10n-tools qt6-translations-l10n  # lupdate and lrelease; Qt's own texts in ca, es, en
  libxlsxwriter-dev  # the data as a workbook
  qt6-charts-dev libqt6opengl6-dev  # Qt Charts; its CMake files need the OpenGL module's
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-liberation2 fonts-urw-base35
  xvfb xauth poppler-utils unzip
  libxcb1-dev  # brenova-tickrate waits for the X server to show a frame
  libreoffice-calc-nogui libreoffice-writer-nogui locales  # tests only: the data files and reports read back under Catalan settings
  desktop-file-utils appstream file dpkg-dev x11-utils xdotool imagemagick
  help2man  # the manual page, from the launcher's --help
  tesseract-ocr tesseract-ocr-spa tesseract-ocr-eng  # tests only: the words of the translated pictures read back
  lintian   # the check of the Debian package
  hunspell hunspell-ca hunspell-es hunspell-en-gb  # the spell check of the documents and of the programs' texts
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The Catalan locale the spreadsheet tests read the data files under.
if ! locale -a 2>/dev/null | grep -qi '^ca_ES\.utf-\?8$'; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" localedef -i ca_ES -f UTF-8 ca_ES.UTF-8
fi
