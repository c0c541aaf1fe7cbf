# What the scripts share. Sourcing it moves to the top of the project.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs those of the Debian packages that are missing, and says which first.
need_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system; assuming it has the like of: $*"
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Missing Debian packages. As root, run: apt-get update && apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...] builds into $folder: build/PRESET, or build/PRESET-COMPILER with the compiler that CXX names.
# The sanitizer and fuzzing builds need Clang, and keep it. With VORNPROTO_WERROR=ON, a warning fails the build.
build() {
    local preset=$1 packages=(cmake ninja-build g++) options=()
    shift
    folder=build/$preset
    if [[ ${CXX:-} && ! $preset =~ ^(asan|tsan|fuzz)$ ]]; then
        folder+=-${CXX##*/}
        options=(-B "$folder" -DCMAKE_CXX_COMPILER="$CXX")
        case ${CXX##*/} in clang++*) packages+=("clang${CXX##*clang++}") ;; g++-*) packages+=("${CXX##*/}") ;; esac
    fi
    case $preset in asan | tsan | fuzz) packages+=(clang libclang-rt-dev llvm) ;; esac
    case $preset in release | asan | tsan) packages+=(libgtest-dev libgmock-dev locales microsocks tzdata) ;; esac
    case $preset in bench) packages+=(libbenchmark-dev) ;; esac
    need_packages "${packages[@]}"
    cmake --preset "$preset" "${options[@]}" --log-level=WARNING \
        -DCMAKE_COMPILE_WARNING_AS_ERROR="${VORNPROTO_WERROR:-OFF}" >/dev/null
    cmake --build "$folder" ${1:+--target "$@"}
}
