# Sourced, after atspi_begin, by the tests that hear the program through the real screen
# reader: Orca, its speech going to speech-dispatcher's dummy output, with a window manager,
# in a home of their own under $scratch.
#
#   orca_session_begin LOG   starts them, Orca's whole debug log in LOG, written as it goes;
#                            sets orca to Orca's pid; returns 1 if Orca did not get ready
orca_session_begin() {
  local log=$1 here
  here=$(dirname "${BASH_SOURCE[0]}")
  # Orca, speech-dispatcher and the game keep their settings in a home of their own.
  export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config
  export XDG_DATA_HOME=$scratch/home/.local/share XDG_RUNTIME_DIR=$scratch/run
  export XDG_CACHE_HOME=$scratch/home/.cache
  mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$scratch/game"
  chmod 700 "$XDG_RUNTIME_DIR"
  cat > "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
EOF
  speech-dispatcher --run-single --timeout 0 --config-dir "$XDG_CONFIG_HOME/speech-dispatcher" \
    >/dev/null 2>&1 &
  pids+=($!)

  # A window manager gives a dialog the focus, as on a desktop.
  openbox --sm-disable >"$scratch/openbox.err" 2>&1 &
  pids+=($!)
  sleep 1

  "$python" "$here/orca_run.py" "$log" >/dev/null 2>&1 &
  orca=$!
  pids+=($orca)

  # Orca is ready once it listens to the accessibility bus.
  for _ in $(seq 100); do
    grep -q "ORCA: Orca is ready\|EVENT MANAGER: Activating" "$log" 2>/dev/null && break
    sleep 0.2
  done
  grep -q "EVENT MANAGER: Activating" "$log" 2>/dev/null || return 1
  sleep 1
}
