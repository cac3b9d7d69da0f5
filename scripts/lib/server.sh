# The private PostgreSQL server, kept in the program folder.

PG_BIN=/usr/lib/postgresql/15/bin
SERVER=$QUIMBARA_DIR/postgres
SUPERUSER_PASSWORD_FILE=$QUIMBARA_DIR/postgres.password

# PostgreSQL refuses to run as root.
as_server_user() {
  if [ "$(id -u)" = 0 ]; then (cd / && setpriv --reuid postgres --regid postgres --init-groups "$@")
  else "$@"; fi
}

server_data() { echo "$(readlink -f "$SERVER")/data"; }

server_running() {
  [ -d "$SERVER/data" ] && as_server_user "$PG_BIN/pg_ctl" status -D "$(server_data)" >/dev/null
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
${QUIMBARA_THROWAWAY:+fsync = off}
CONF
  mv "$folder/new" "$folder/data"
}

start_server() {
  [ -d "$SERVER/data" ] || init_server
  server_running && return
  local log
  log=$(readlink -f "$SERVER")/server.log
  as_server_user env LC_ALL=C.UTF-8 "$PG_BIN/pg_ctl" start -s -w -D "$(server_data)" -l "$log" \
    -o "-p $QUIMBARA_PORT" </dev/null ||
    fail "the server did not start on port $QUIMBARA_PORT: $(tail -n 5 "$log")"
}

stop_server() {
  ! server_running || as_server_user "$PG_BIN/pg_ctl" stop -s -w -m fast -D "$(server_data)"
}
