#!/usr/bin/env bash
# odaline's one entry point for building, running and testing.
#   ./dev.sh run     install what is missing, build, start odaline
#   ./dev.sh test    install what is missing, build, run the whole test suite
#   ./dev.sh bench   build in release mode and run the benchmarks
# Run as root, or as a user who may use sudo: missing Debian packages are
# installed with apt-get, and nothing is installed when all are there.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake make g++ qt6-base-dev qt6-svg-dev zlib1g-dev fonts-liberation2 desktop-file-utils appstream)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

build() {
    local dir=$1; shift
    cmake -S . -B "$dir" "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)"
}

case "${1:-}" in
run)
    install_missing
    build build
    exec build/bin/odaline
    ;;
test)
    install_missing
    build build
    ctest --test-dir build --output-on-failure -j "$(nproc)"
    ;;
bench)
    install_missing
    build build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    build-release/bin/bench_conversion
    build-release/bin/bench_events
    # Without a display the window benchmark draws offscreen.
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then export QT_QPA_PLATFORM=offscreen; fi
    build-release/bin/bench_fenetre
    ;;
*)
    sed -n '2,8p' "$0" >&2
    exit 2
    ;;
esac
