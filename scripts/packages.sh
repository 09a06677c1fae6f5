# Debian packages the project needs, and a helper that installs the missing ones.
# Sourced by run.sh and test.sh.

KURVINEL_BUILD_PACKAGES=(g++ make cmake qt6-base-dev qt6-qpa-plugins libgl-dev libflint-dev libflint-arb-dev fonts-liberation fonts-dejavu-core)
KURVINEL_TEST_PACKAGES=(libbenchmark-dev xvfb xauth x11-apps xdotool python3 dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0 desktop-file-utils)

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

kurvinel_jobs() {
    nproc 2>/dev/null || echo 2
}
