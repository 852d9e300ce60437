# Shared by ./run, ./run-tests and the other scripts that need a build. Source it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of packages.txt yourself." >&2
        return
    fi
    local missing=() package as_root=()
    for package in $(grep -v '^#' "$root/packages.txt"); do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        # A fresh Debian that was given a root password has no sudo.
        if ! command -v sudo >/dev/null; then
            echo "Missing ${missing[*]}: install them as root (apt-get install), or install sudo." >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() (
    local preset=$1
    shift
    cd "$root"
    local strict=OFF
    [[ -z ${CI:-} ]] || strict=ON
    if [[ ! -f build/$preset/build.ninja || $strict == ON ]]; then
        cmake --preset "$preset" -DQUENDRAL_WERROR=$strict --log-level=WARNING
    fi
    cmake --build --preset "$preset" --parallel "$(nproc)" --target "${@:-all}"
)
