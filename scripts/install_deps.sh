#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, when missing,
# and those named as arguments (what another test script needs besides).
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config ccache libpugixml-dev libwxgtk3.2-dev libx11-dev libxtst-dev
          libcurl4-openssl-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth locales fonts-dejavu-core python3-ezdxf
          python3-shapely)
# Printed pages are checked as PDF (PostScript turned into PDF) and PNG pages.
packages+=(ghostscript poppler-utils)
# Saved XML files are checked by an XML 1.0 reader of its own.
packages+=(libxml2-utils)
# Fonts for the interface's scripts beyond DejaVu's Latin, Greek, Cyrillic and
# Arabic: Chinese and Korean, Thai, Devanagari.
packages+=(fonts-wqy-microhei fonts-tlwg-loma-ttf fonts-lohit-deva)
# A window manager for the GUI tests of where windows open: a desktop places
# windows itself, and the bare virtual display places them as asked.
packages+=(openbox)
# The toolkit's own texts in the interface languages: wxWidgets' catalogues
# (GTK's come with GTK); the GUI tests read what GTK's own windows show.
packages+=(wx3.2-i18n libgtk-3-dev)
# The fuzz targets are compiled by the test command with clang and its
# libFuzzer runtime, so that what only clang refuses fails it.
packages+=(clang libclang-rt-14-dev)
packages+=("$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi
# The number-text tests run one case under a locale that writes "," as decimal point.
if ! locale -a 2>/dev/null | grep -qi '^de_DE.utf8$'; then
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null || echo 'de_DE.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen >/dev/null
fi
