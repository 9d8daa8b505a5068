#!/bin/sh
# The Debian package of the build tree: built as `make deb` builds it, then
# its contents and its dependencies read back with dpkg-deb.
# Arguments: the build folder, the cpack program.
set -eu
budowa=$1
cpack=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

if ! "$cpack" -G DEB --config "$budowa/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1; then
  cat "$tmp/cpack.log"
  exit 1
fi
deb=$(ls "$tmp"/*.deb)

zawartosc=$(dpkg-deb -c "$deb")
for plik in ./usr/bin/mt940zk ./usr/bin/mt940zk-cli ./usr/lib/mt940zk/libmt940zk_html.so \
            ./usr/share/applications/mt940zk.desktop ./usr/share/icons/hicolor/scalable/apps/mt940zk.svg \
            ./usr/share/doc/mt940zk/README.md; do
  if ! printf '%s\n' "$zawartosc" | grep -q " $plik\$"; then
    echo "Brak w pakiecie: $plik"
    printf '%s\n' "$zawartosc"
    exit 1
  fi
done

zaleznosci=$(dpkg-deb -I "$deb" | sed -n 's/^ Depends: //p')
for pakiet in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6webenginewidgets6 \
              qt6-translations-l10n fonts-liberation2 xdg-utils; do
  if ! printf '%s\n' "$zaleznosci" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qx "$pakiet"; then
    echo "Brak zależności $pakiet w: $zaleznosci"
    exit 1
  fi
done

wpis=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/applications/mt940zk.desktop)
for linia in 'Exec=mt940zk' 'Icon=mt940zk' 'Categories=Office;Finance;'; do
  if ! printf '%s\n' "$wpis" | grep -qx "$linia"; then
    echo "Wpis menu bez \"$linia\":"
    printf '%s\n' "$wpis"
    exit 1
  fi
done
echo "$(basename "$deb"): $zaleznosci"
