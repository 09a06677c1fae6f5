#!/usr/bin/env bash
# Installs what is missing, builds the program in Release mode and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

kurvinel_install_missing "${KURVINEL_BUILD_PACKAGES[@]}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKURVINEL_BUILD_TESTS=OFF
cmake --build build --target kurvinel -j "$(kurvinel_jobs)"
exec build/kurvinel "$@"
