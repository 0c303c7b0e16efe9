# Shared by the scripts: build folders and the Wine prefix.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
native_dir=${BLANQUET_NATIVE_DIR:-$root/build/native}
cross_dir=${BLANQUET_CROSS_DIR:-$root/build/cross}
jobs=$(nproc 2>/dev/null || echo 2)

build_native() {
  cmake -S "$root" -B "$native_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
  cmake --build "$native_dir" -j "$jobs"
}

build_cross() {
  cmake -S "$root" -B "$cross_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" "$@" >/dev/null
  cmake --build "$cross_dir" -j "$jobs"
}
