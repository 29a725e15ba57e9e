# Sourced by ./play, ./run-tests and .ci/run: installs what packages.txt lists, and builds.
# Everything it prints goes to standard error, which leaves standard output to the program that follows.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

wanted_packages() {
    if [[ ${1:-} == to-play ]]; then sed '/^# \.\/play does without/q'; else cat; fi <"$root/packages.txt" |
        sed 's/#.*//' | xargs -n 1
}

missing_packages() {
    comm -23 <(wanted_packages "$@" | sort -u) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
}

# install_packages [to-play]
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: assuming that the likes of what packages.txt lists are installed."
        return
    fi
    local missing as_root=()
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]} > 0)) || return 0

    echo "Installing the missing Debian packages: ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. Install them as root, and run this again."
            return 1
        fi
        as_root=(sudo)
    fi
    # One unreachable repository fails the update, though the others may well have the packages.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
} >&2

# build PRESET FOLDER [TARGET]
build() (
    cd "$root"
    [[ -f $2/build.ninja ]] || cmake --preset "$1"
    cmake --build --preset "$1" --target "${3:-all}"
) >&2
