# Sourced, not run: puts the project's own Node.js first on PATH, so the
# page's build and test tools run on the one version locked in
# scripts/node/package-lock.json on every machine. scripts/install-deps.sh
# installs it into build/tools/node. By hand: source scripts/node-path.sh
lumaro_node_bin="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/tools/node/bin"
if [ ! -x "$lumaro_node_bin/node" ]; then
  echo "The project's Node.js is not installed yet (build/tools/node): run scripts/install-deps.sh first." >&2
  return 1
fi
case "$PATH" in
  "$lumaro_node_bin":*) ;;
  *) export PATH="$lumaro_node_bin:$PATH" ;;
esac
