#!/usr/bin/env bash
# Builds the Debian package kurvinel_<version>_<arch>.deb from a clean Release build.
#
#   scripts/package.sh [BUILD_DIR [OUTPUT_DIR]]
#
# BUILD_DIR (build-package/ in the tree by default) is emptied and configured
# afresh; the package lands in OUTPUT_DIR (the tree's root by default), in
# place of any kurvinel_*.deb there before.
# CMAKE_BUILD_PARALLEL_LEVEL, when set, caps the build's jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-package}")
output=$(realpath -m "${2:-$root}")
cd "$root"
source scripts/packages.sh

kurvinel_install_missing "${KURVINEL_BUILD_PACKAGES[@]}" "${KURVINEL_PACKAGE_PACKAGES[@]}"

# The compiler and linker flags Debian builds its own packages with (hardening
# included), as dpkg-buildpackage would set them from the source tree.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

rm -rf "$build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKURVINEL_BUILD_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
cmake --build "$build" --target kurvinel -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(kurvinel_jobs)}"
(cd "$build" && cpack -G DEB)

# One package in OUTPUT_DIR, so that ./kurvinel_*.deb names this one.
mkdir -p "$output"
rm -f "$output"/kurvinel_*.deb
for deb in "$build"/kurvinel_*.deb; do
    cp "$deb" "$output"/
    echo "Built $output/$(basename "$deb")"
done
