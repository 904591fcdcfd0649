# Shared by ./run.sh, ./test.sh and .ci/run: installs what is missing and builds a preset. Source it from bash.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

step() { printf '==> %s\n' "$*" >&2; }

# packages_of GROUP...: the packages of these groups in packages.txt, one a line.
packages_of() {
  awk -v wanted=" $* " '
    /^\[/ { on = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
    on && /^[a-z0-9]/' "$root/scripts/packages.txt"
}

# install_packages GROUP...: installs the missing ones on Debian; elsewhere prints the list and goes on.
install_packages() {
  local wanted missing sudo=()
  mapfile -t wanted < <(packages_of "$@")
  if ! grep -qsx 'ID=debian' /etc/os-release; then
    step "This is not Debian. Make sure that the equivalents of these packages are installed:"
    echo "${wanted[*]}" >&2
    return
  fi
  mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}" | sort -u) \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' | sort -u))
  ((${#missing[@]})) || return 0

  step "Installing ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure PRESET [NAME=VALUE...]: runs CMake unless the preset is already configured with these settings.
configure() {
  local preset=$1 setting stale=
  shift
  [[ -f $root/build/$preset/build.ninja ]] || stale=1
  for setting; do
    grep -qsE "^${setting%%=*}:[A-Z]+=${setting#*=}\$" "$root/build/$preset/CMakeCache.txt" || stale=1
  done
  [[ -n $stale ]] || return 0
  step "Configuring $preset"
  cmake -S "$root" --preset "$preset" "${@/#/-D}"
}

# build PRESET [TARGET]
build() {
  step "Building $1"
  cmake --build "$root/build/$1" --target "${2:-all}" >&2
}

# build_and_test PRESET TARGET [CTEST-OPTION...]
build_and_test() {
  local preset=$1 target=$2 settings=(RUBITINT_TESTS=ON)
  shift 2
  [[ -z ${CI:-} ]] || settings+=(RUBITINT_WERROR=ON)
  configure "$preset" "${settings[@]}"
  build "$preset" "$target"
  step "Testing $preset"
  (cd "$root" && ctest --preset "$preset" --parallel "$(nproc)" "$@")
}
