# Shared by ./play, ./check and tools/fuzz.sh, which source it with the project's root as the working directory.

# install_missing_packages [PACKAGE...]: installs those of the packages that are missing, by default the ones that
# tools/packages.txt lists.
install_missing_packages() {
    local wanted=("$@")
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the equivalents of ${wanted[*]:-tools/packages.txt} yourself." >&2
        return
    fi
    ((${#wanted[@]})) || mapfile -t wanted < <(grep -v -e '^#' -e '^$' tools/packages.txt)
    local package missing=() as_root=()
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target} "$@"
}
