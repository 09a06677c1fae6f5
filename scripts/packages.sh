# Debian packages the project needs, and a helper that installs the missing ones.
# Sourced by run.sh and test.sh.

KURVINEL_BUILD_PACKAGES=(g++ make cmake qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev libflint-dev libflint-arb-dev libcalcium-dev libantic-dev fonts-liberation fonts-dejavu-core)
# What scripts/package.sh needs beside the build: dpkg-shlibdeps and dpkg-buildflags
# (dpkg-dev), and file, which CPack reads the binaries with.
KURVINEL_PACKAGE_PACKAGES=(dpkg-dev file)
# The package's checks also run lintian (which reads manual pages with man-db),
# appstreamcli and, when not root, dpkg under fakeroot.
KURVINEL_TEST_PACKAGES=("${KURVINEL_PACKAGE_PACKAGES[@]}" lintian appstream man-db fakeroot libbenchmark-dev libpari-dev xvfb xauth x11-apps xdotool python3 dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0 desktop-file-utils locales openbox x11-utils x11-xkb-utils)

# Installs every package of the arguments that dpkg does not report as installed:
# as root through apt-get, otherwise through sudo; without either it prints the
# command to run and fails.
kurvinel_install_missing() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local install=(apt-get install -y --no-install-recommends "${missing[@]}")
    if [ "$(id -u)" -eq 0 ]; then
        DEBIAN_FRONTEND=noninteractive apt-get update -qq && DEBIAN_FRONTEND=noninteractive "${install[@]}"
    elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
        sudo DEBIAN_FRONTEND=noninteractive apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive "${install[@]}"
    else
        echo "Missing packages: ${missing[*]}" >&2
        echo "Install them with: sudo apt-get update && sudo ${install[*]}" >&2
        return 1
    fi
}

# The C library locales the tests run in (cmake/KurvinelTestLocales.cmake).
KURVINEL_TEST_LOCALES=(ru_RU.UTF-8 en_US.UTF-8 de_DE.UTF-8)

# Makes the tests' locales available system-wide when root may (as root, or
# through sudo without a password): enabled in /etc/locale.gen and compiled by
# locale-gen. Otherwise it leaves them alone: configuring the tests then
# compiles copies into the build folder with localedef, reached through LOCPATH.
kurvinel_provide_locales() {
    local installed missing=()
    local locale
    installed=$(locale -a 2>/dev/null || true)
    for locale in "${KURVINEL_TEST_LOCALES[@]}"; do
        if ! grep -qix "${locale%.UTF-8}\.utf-\?8" <<<"$installed"; then
            missing+=("$locale")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local run=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
            run=(sudo)
        else
            echo "Locales ${missing[*]} are not installed; the tests compile their own copies." >&2
            return 0
        fi
    fi
    for locale in "${missing[@]}"; do
        "${run[@]}" sed -i "s/^# *\(${locale} UTF-8\)\$/\1/" /etc/locale.gen
        if ! grep -qx "${locale} UTF-8" /etc/locale.gen; then
            echo "${locale} UTF-8" | "${run[@]}" tee -a /etc/locale.gen >/dev/null
        fi
    done
    "${run[@]}" locale-gen
}

kurvinel_jobs() {
    nproc 2>/dev/null || echo 2
}
