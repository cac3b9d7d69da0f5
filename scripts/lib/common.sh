# Shared by the scripts: where things are, and installing and building what is missing.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
PRESET=${QUIMBARA_PRESET:-default}
BUILD=$ROOT/build$([ "$PRESET" = default ] || echo "/$PRESET")

fail() {
  echo "$(basename "$0"): $*" >&2
  exit 1
}

install_packages() {
  local package missing=() as_root=()
  for package in $(sed 's/#.*//' "$ROOT/scripts/packages.txt"); do
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] ||
      missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  if [ "$(id -u)" != 0 ]; then
    command -v sudo >/dev/null || fail "these packages are missing, and there is no sudo: ${missing[*]}
Install them as root with:
  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build TARGET...: CMAKE_BUILD_PARALLEL_LEVEL limits the jobs.
build() {
  install_packages
  [ -f "$BUILD/build.ninja" ] || (cd "$ROOT" && cmake --preset "$PRESET" >/dev/null)
  cmake --build "$BUILD" --target "$@"
}

random_text() { # LENGTH CHARACTERS
  head -c 4096 /dev/urandom | LC_ALL=C tr -dc "$2" | cut -c "1-$1"
}

# Whether anything listens on that port of this machine. One whose queue is full lets a connection
# wait for minutes: one that has not been refused within moments finds the port taken all the same.
listening() {
  local status=0
  timeout 2 bash -c ': <"/dev/tcp/127.0.0.1/$0"' "$1" 2>/dev/null || status=$?
  [ $status = 0 ] || [ $status = 124 ]
}

# A port that nothing listens on, below the range the kernel gives to clients.
free_port() {
  local port
  while port=$((20000 + RANDOM % 12000)) && listening "$port"; do :; done
  echo "$port"
}

# Points scripts/db and the program at a new private server that goes when the script ends.
use_throwaway_server() {
  QUIMBARA_DIR=$(mktemp -d)
  QUIMBARA_PORT=$(free_port)
  QUIMBARA_ADMIN_PASSWORD=$(random_text 10 a-z0-9)
  export QUIMBARA_DIR QUIMBARA_PORT QUIMBARA_ADMIN_PASSWORD QUIMBARA_THROWAWAY=1
  unset QUIMBARA_HOST
  chmod 711 "$QUIMBARA_DIR"
  export XDG_RUNTIME_DIR=$QUIMBARA_DIR/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  trap 'kill $(jobs -p) 2>/dev/null || true; "$ROOT/scripts/db" stop; rm -rf "$QUIMBARA_DIR"' EXIT
  "$ROOT/scripts/db" start
}

# Makes the login window come up ready to connect to that database.
point_login_at() {
  local settings=$QUIMBARA_DIR/QUIMBA.INI
  if [ -f "$settings" ]; then
    sed -i "s/^BDONLine=[^\r]*/BDONLine=$1/" "$settings"
  else
    printf '%s\r\n' '[Comunicaciones]' "BDONLine=$1" "DIRIP_1=${QUIMBARA_HOST:-127.0.0.1}" \
      '[Usuario Actual]' 'Usuario=ADMIN' >"$settings"
  fi
}
