# Working the real program on a virtual display.

start_display() {
  local number
  exec {from_server}< <(exec Xvfb -displayfd 1 -screen 0 1366x768x24 -nolisten tcp -terminate 2>/dev/null)
  read -r number <&$from_server
  export DISPLAY=:$number QT_QPA_PLATFORM=xcb
  # The display goes with its last client, and this one stays until the script ends.
  xdotool sleep 3600 &
}

# Prints the id of the window whose title matches, waiting a minute at most for it to show.
wait_for_window() {
  local deadline=$((SECONDS + 60))
  until xdotool search --onlyvisible --limit 1 --name "$1"; do
    [ $SECONDS -lt $deadline ] || fail "no window \"$1\" appeared"
    sleep 0.01
  done
}

wait_for_login() { wait_for_window '^Bienvenido a Quimbara'; }

# Types the password into the login window and waits for the main one.
log_in() {
  xdotool windowfocus --sync "$(wait_for_login)" sleep 0.5 type "$QUIMBARA_ADMIN_PASSWORD"
  xdotool key Return
  wait_for_window '^Quimbara On Line - Back Office - ' >/dev/null
}
