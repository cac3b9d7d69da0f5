# The program's database login, kept in instalacion.ini in its coded form: each character's code
# plus its position, followed by "/". The coding only keeps it from a passing glance; what
# protects it is that only its owner can read the file.

INSTALLATION=$QUIMBARA_DIR/instalacion.ini

encode() {
  local i
  for ((i = 0; i < ${#1}; i++)); do printf '%d/' $(($(printf '%d' "'${1:i:1}") + i + 1)); done
}

decode() {
  local code position=0
  for code in ${1//\// }; do
    position=$((position + 1))
    printf "\\$(printf '%03o' $((code - position)))"
  done
}

login_setting() { decode "$(sed -n "s/^$1=//p" "$INSTALLATION" | tr -d '\r')"; }

generate_login() {
  (umask 077 && cat >"$INSTALLATION") <<INI
[Acceso]
usuario=$(encode "quimbara_$(random_text 11 a-z)")
clave=$(encode "$(random_text 21 A-Za-z0-9)")

[Direcciones]
servidor_fijo=
ip_enganche=
descargas=
INI
}
