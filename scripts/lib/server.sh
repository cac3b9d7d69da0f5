# The private PostgreSQL server, kept in the program folder.

PG_BIN=/usr/lib/postgresql/15/bin
SERVER=$QUIMBARA_DIR/postgres
SUPERUSER_PASSWORD_FILE=$QUIMBARA_DIR/postgres.password

# A connection counts against max_connections before it logs in: one left there holds its place,
# the back office's too, until this ends it (docs/installing.md). Logging in here takes
# milliseconds.
AUTHENTICATION_TIMEOUT='authentication_timeout = 10s  # see bound_logging_in'

# PostgreSQL refuses to run as root.
as_server_user() {
  if [ "$(id -u)" = 0 ]; then (cd / && setpriv --reuid postgres --regid postgres --init-groups "$@")
  else "$@"; fi
}

server_data() { echo "$(readlink -f "$SERVER")/data"; }

server_file() { echo "$(server_data)/postmaster.pid"; }

# Whether the server that the pid file names is a live process of this data folder. A killed one
# that nobody has reaped yet still has its pid, and so has whatever took that pid since. The process
# may go at any moment: what of it cannot be read is gone, and is read without a word.
server_running() {
  local pid state
  pid=$(head -n 1 "$(server_file)" 2>/dev/null) && [[ $pid =~ ^[0-9]+$ ]] || return 1
  state=$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null | cut -c 1) && [[ $state =~ ^[^Z]$ ]] &&
    { tr '\0' '\n' <"/proc/$pid/cmdline"; } 2>/dev/null | grep -qxF "$(server_data)"
}

accepts_connections() { "$PG_BIN/pg_isready" -q -h 127.0.0.1 -p "$QUIMBARA_PORT" -t 1; }

# The shared memory of a server that died, for as long as some of its processes still hold it.
memory_held() {
  local segment
  segment=$(sed -n '7s/.* //p' "$(server_file)")
  [ -n "$segment" ] && awk -v id="$segment" '$2 == id && $7 > 0 {found = 1} END {exit !found}' \
    /proc/sysvipc/shm
}

# A pid file that names no live server would keep the server from starting. Its processes go within
# moments of it; until they have, a new server beside them could spoil the data.
remove_stale_pid_file() {
  [ -f "$(server_file)" ] || return 0
  local deadline=$((SECONDS + 30))
  while memory_held; do
    [ $SECONDS -lt $deadline ] || fail "processes of the server that ended still run; end them first"
    sleep 0.1
  done
  as_server_user rm -f "$(server_file)"
}

make_server_folder() {
  [ ! -d "$SERVER" ] || return 0
  if as_server_user test -x "$QUIMBARA_DIR"; then
    mkdir -m 700 "$SERVER"
  else # Root's home, for one, is closed to the server's user.
    ln -sfn "$(mktemp -d /var/lib/postgresql/quimbara.XXXXXX)" "$SERVER"
  fi
  [ "$(id -u)" != 0 ] || chown postgres: "$SERVER/"
}

init_server() {
  make_server_folder
  local folder
  folder=$(readlink -f "$SERVER")
  (umask 077 && random_text 32 A-Za-z0-9 >"$SUPERUSER_PASSWORD_FILE")
  as_server_user tee "$folder/password" <"$SUPERUSER_PASSWORD_FILE" >/dev/null
  # Made under another name, so that an interrupted start leaves no half-made server.
  rm -rf "$folder/new"
  as_server_user env LC_ALL=C.UTF-8 "$PG_BIN/initdb" -D "$folder/new" -U postgres -E UTF8 \
    -A scram-sha-256 --pwfile "$folder/password" ${QUIMBARA_THROWAWAY:+--no-sync} >/dev/null
  rm "$folder/password"
  cat >>"$folder/new/postgresql.conf" <<CONF
listen_addresses = '127.0.0.1'
unix_socket_directories = ''
shared_buffers = 512MB
max_wal_size = 2GB
dynamic_shared_memory_type = sysv  # containers have a tiny /dev/shm
track_commit_timestamp = on  # when a sales point's write committed: see keep_commit_times
$AUTHENTICATION_TIMEOUT
${QUIMBARA_THROWAWAY:+fsync = off}
CONF
  mv "$folder/new" "$folder/data"
}

# A sales point's sale or void counts as it commits, which the server can tell only while it keeps
# commit times; it reads the setting as it starts. A server made by an earlier release lacks it, and
# is given it here: true when it was.
keep_commit_times() {
  local settings
  settings=$(server_data)/postgresql.conf
  ! as_server_user grep -q '^track_commit_timestamp' "$settings" || return 1
  echo 'track_commit_timestamp = on' | as_server_user tee -a "$settings" >/dev/null
}

port_taken() {
  fail "port $QUIMBARA_PORT is in use, by another house's server perhaps: QUIMBARA_PORT chooses" \
    "another, as in QUIMBARA_PORT=1757 scripts/run"
}

# The port that the running server was started on, as its pid file tells.
server_port() { sed -n 4p "$(server_file)"; }

# A server made by an earlier release waits a minute for a connection to log in; it is given the
# bound here, which it reads as it starts or reloads.
bound_logging_in() {
  local settings
  settings=$(server_data)/postgresql.conf
  ! as_server_user grep -q '^authentication_timeout' "$settings" || return 0
  echo "$AUTHENTICATION_TIMEOUT" | as_server_user tee -a "$settings" >/dev/null
  ! server_running || as_server_user "$PG_BIN/pg_ctl" reload -s -D "$(server_data)"
}

# Succeeds only once the server accepts connections.
start_server() {
  [ -d "$SERVER/data" ] || init_server
  local log deadline=$((SECONDS + 60))
  log=$(readlink -f "$SERVER")/server.log
  bound_logging_in
  if keep_commit_times && server_running; then
    echo "Restarting the server, so that it keeps commit times" >&2
    stop_server
  fi
  if ! server_running; then
    remove_stale_pid_file
    # PostgreSQL would only say that it could not bind the address, and ask whether another of its
    # servers runs there. A program may also hold the port without listening on it.
    ! listening "$QUIMBARA_PORT" || port_taken
    if ! as_server_user env LC_ALL=C.UTF-8 "$PG_BIN/pg_ctl" start -s -w -D "$(server_data)" \
      -l "$log" -o "-p $QUIMBARA_PORT" </dev/null; then
      ! tail -n 5 "$log" | grep -q 'Address already in use' || port_taken
      fail "the server did not start on port $QUIMBARA_PORT: $(tail -n 5 "$log")"
    fi
  elif [ "$(server_port)" != "$QUIMBARA_PORT" ]; then
    # Else it would wait for an answer on a port that it does not listen on.
    fail "the server runs on port $(server_port), not on $QUIMBARA_PORT: QUIMBARA_PORT=$(server_port)" \
      "reaches it, or scripts/db stop stops it to start it on $QUIMBARA_PORT"
  fi
  # One that was running may still be starting or recovering.
  until accepts_connections; do
    server_running && [ $SECONDS -lt $deadline ] ||
      fail "the server does not accept connections on port $QUIMBARA_PORT: $(tail -n 5 "$log")"
    sleep 0.1
  done
}

stop_server() {
  ! server_running || as_server_user "$PG_BIN/pg_ctl" stop -s -w -m fast -D "$(server_data)"
}
