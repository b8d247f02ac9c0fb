#!/bin/sh
# Runs its arguments once the X server of DISPLAY takes connections: on a busy
# machine xvfb-run may hand over before its server does. Bounded, as a guard
# against a server that never comes, not as a goal.
tries=0
until xdpyinfo >/dev/null 2>&1; do
  tries=$((tries + 1))
  if [ "$tries" -ge 300 ]; then
    echo "when-display-ready: the X server $DISPLAY never took a connection" >&2
    exit 1
  fi
  sleep 0.2
done
exec "$@"
