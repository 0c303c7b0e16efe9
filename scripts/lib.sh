# Shared by the scripts: build folders and the Wine prefix.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
native_dir=${BLANQUET_NATIVE_DIR:-$root/build/native}
cross_dir=${BLANQUET_CROSS_DIR:-$root/build/cross}
jobs=$(nproc 2>/dev/null || echo 2)

build_native() {
  cmake -S "$root" -B "$native_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
  cmake --build "$native_dir" -j "$jobs"
}

configure_cross() {
  cmake -S "$root" -B "$cross_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" "$@" >/dev/null
}

build_cross() {
  configure_cross "$@"
  cmake --build "$cross_dir" -j "$jobs"
}

# The console tool built for measuring (Release, no sanitizers) in
# build/bench; prints its path.
bench_dir=$root/build/bench
build_bench_tool() {
  local build=$bench_dir
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBLANQUET_SANITIZE=OFF \
    -DBLANQUET_TESTS=OFF >/dev/null
  cmake --build "$build" --target blanquet-erase >/dev/null
  echo "$build/bin/blanquet-erase"
}

# The console tool as the Debian package ships it (Release, no sanitizers,
# Debian's hardening flags from dpkg-buildflags) in build/deb; prints its
# path. The build's output goes to standard error.
deb_dir=$root/build/deb
deb_flags() { (cd "$root" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"); }
build_deb_tool() {
  cmake -S "$root" -B "$deb_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBLANQUET_SANITIZE=OFF \
    -DBLANQUET_TESTS=OFF -DCMAKE_CXX_FLAGS="$(deb_flags CPPFLAGS) $(deb_flags CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(deb_flags LDFLAGS)" >&2 || return 1
  cmake --build "$deb_dir" -j "$jobs" --target blanquet-erase >&2 || return 1
  echo "$deb_dir/bin/blanquet-erase"
}

# The version the build stamped into base/version.h of build folder $1.
built_version() {
  sed -n 's/^#define BLANQUET_VERSION "\(.*\)"$/\1/p' "$1/generated/base/version.h"
}

# The median of the numbers given.
median() {
  printf '%s\n' "$@" | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Runs a command when the script exits, before those added earlier (what
# came later may use what came first): one trap for every script and helper
# here, so that none replaces another's.
exit_actions=()
on_exit() {
  exit_actions=("$1" "${exit_actions[@]}")
  trap 'for action in "${exit_actions[@]}"; do eval "$action"; done' EXIT
}

# Starts a private Xvfb when there is no display, and stops it on exit.
ensure_display() {
  [ -n "${DISPLAY:-}" ] && return 0
  local fifo; fifo=$(mktemp -u); mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  xvfb_pid=$!
  local n; read -r -t 20 n <"$fifo" || n=""
  rm -f "$fifo"
  [ -n "$n" ] || { echo "could not start Xvfb" >&2; return 1; }
  export DISPLAY=:$n
  on_exit 'kill $xvfb_pid 2>/dev/null'
}

# The Wine prefix of the cross build, with a scratch disk image as drive K:.
scratch_letter=K
scratch_image() { echo "$cross_dir/scratch/scratch-k.img"; }
prepare_scratch() {
  local image; image=$(scratch_image)
  mkdir -p "$(dirname "$image")"
  [ -f "$image" ] || head -c $((64 * 1024 * 1024)) /dev/zero > "$image"
  "$root/scripts/wine-prefix" "$cross_dir/wineprefix" "$scratch_letter" "$image"
}

# The console tool linked statically (Release, no sanitizers, no tests) in
# build/static, as the test VM runs it; prints its path. The build's output
# goes to standard error.
static_dir=$root/build/static
build_static_tool() {
  cmake -S "$root" -B "$static_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBLANQUET_SANITIZE=OFF \
    -DBLANQUET_TESTS=OFF -DBLANQUET_STATIC_TOOL=ON -DBLANQUET_PURGE_TEST_HOOKS=ON >&2 || return 1
  cmake --build "$static_dir" -j "$jobs" --target blanquet-erase >&2 || return 1
  echo "$static_dir/bin/blanquet-erase"
}
