# What ./play and ./check share. They source it from the project's root.

# Installs those of the packages in packages.txt that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is no Debian system: going on as if the equivalents of packages.txt were installed." >&2
        return
    fi
    local wanted installed missing as_root=()
    wanted=$(sed -e 's/#.*//' -e '/^\s*$/d' packages.txt | sort -u)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    ((${#missing[@]} > 0)) || return 0

    echo "Installing missing packages from the package mirror: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    local before
    before=$(service_states)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
    undo_new_services "$before" "${as_root[@]}"
}

# The services that are enabled and those that run, as lines "enabled NAME" and "running NAME", sorted.
service_states() {
    {
        if command -v systemctl >/dev/null; then
            # This works without systemd running too, from the unit files.
            systemctl list-unit-files --type=service --state=enabled --no-legend 2>/dev/null |
                awk '{ print "enabled " $1 }'
        fi
        if [[ -d /run/systemd/system ]]; then
            systemctl list-units --type=service --state=active --no-legend --plain 2>/dev/null |
                awk '{ print "running " $1 }'
        elif command -v service >/dev/null; then
            service --status-all 2>/dev/null | awk '$2 == "+" { print "running " $4 }'
        fi
    } | sort -u
}

# undo_new_services BEFORE [sudo]: stops and disables the services that an install started or enabled: a package such
# as nginx-light starts a server of the system's on port 80, while the checks start their own.
undo_new_services() {
    local before=$1 state name
    shift
    while read -r state name; do
        [[ -n $name ]] || continue
        if [[ $state == enabled ]]; then
            echo "The install enabled the service $name, which neither the game nor its checks need: disabling it again." >&2
            "$@" systemctl disable --quiet "$name" >&2 || true
        else
            echo "The install started the service $name, which neither the game nor its checks need: stopping it again." >&2
            if [[ -d /run/systemd/system ]]; then
                "$@" systemctl stop "$name" >&2 || true
            else
                "$@" service "$name" stop >&2 || true
            fi
        fi
    done < <(comm -13 <(echo "$before") <(service_states))
}

# build PRESET FOLDER [TARGET...]: configures when needed, then builds and bakes.
build() {
    local preset=$1 folder=$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >&2
    ninja -C "$folder" "$@" >&2
}
