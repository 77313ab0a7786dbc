# What ./play and ./test share: installing the packages and building. Sourced, with $root set to the project.

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# Installs those packages of packages.txt that this machine lacks.
install_packages() {
    command -v dpkg-query >/dev/null || return 0 # Elsewhere than on Debian, CMake says what is missing.

    local wanted installed missing sudo=()
    wanted=$(grep -vE '^(#|$)' "$root/packages.txt" | sort)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "sudo is needed to install the packages above"
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -q || fail "the package lists could not be fetched"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}" ||
        fail "the packages could not be installed"
}

# build PRESET [TARGET...]: brings the targets, or everything, up to date in build/PRESET.
build() {
    local preset=$1 folder="$root/build/$1"
    shift
    mkdir -p "$folder" 2>/dev/null && [[ -w $folder ]] || fail "cannot write to $folder"
    if [[ ! -f $folder/build.ninja ]]; then
        cmake -S "$root" --preset "$preset" --log-level=WARNING || fail "the build could not be configured"
    fi
    cmake --build "$folder" --target "${@:-all}" || fail "the build failed"
}
