# The large house of scripts/bench, kept in var/bench/ and made again each day or when its
# scripts change.
export QUIMBARA_DIR=$ROOT/var/bench QUIMBARA_SOURCE=$ROOT QUIMBARA_THROWAWAY=1
QUIMBARA_PORT=$(free_port)
export QUIMBARA_PORT
unset QUIMBARA_HOST
db=$ROOT/scripts/db

# Leaves its server started.
prepare_large_house() {
  local stamp
  stamp=$(date +%F; cat "$ROOT"/db/schema/*.sql "$ROOT"/db/sample/large/*.sql | sha256sum)
  "$db" stop
  if [ "$stamp" != "$(cat "$QUIMBARA_DIR/stamp" 2>/dev/null)" ]; then
    echo "Making the large house, which takes a few minutes."
    rm -rf "$(readlink -m "$QUIMBARA_DIR/postgres")" "$QUIMBARA_DIR"
    mkdir -p "$QUIMBARA_DIR"
    (umask 077 && random_text 10 a-z0-9 >"$QUIMBARA_DIR/admin.password")
    QUIMBARA_ADMIN_PASSWORD=$(<"$QUIMBARA_DIR/admin.password") "$db" create grande --large
    echo "$stamp" >"$QUIMBARA_DIR/stamp"
  fi
  "$db" start
  "$db" upgrade grande
  "$db" psql grande -q -c 'SET client_min_messages = error' -c 'VACUUM'
}

