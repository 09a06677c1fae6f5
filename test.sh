#!/usr/bin/env bash
# Installs what is missing, builds the test configuration (warnings as errors,
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs the whole suite headless,
# with the C library in ru_RU.UTF-8.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

kurvinel_install_missing "${KURVINEL_BUILD_PACKAGES[@]}" "${KURVINEL_TEST_PACKAGES[@]}"
kurvinel_provide_locales
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DKURVINEL_BUILD_TESTS=ON \
    -DKURVINEL_WARNINGS_AS_ERRORS=ON -DKURVINEL_SANITIZE=ON
cmake --build build-test -j "$(kurvinel_jobs)"
ctest --test-dir build-test --output-on-failure -j "$(kurvinel_jobs)" "$@"
