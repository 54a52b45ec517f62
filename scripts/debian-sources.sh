# The Debian 12 archives this machine's apt is configured for, as deb822
# stanzas: from /etc/apt/sources.list.d/*.sources, or from the one-line form
# (/etc/apt/sources.list and sources.list.d/*.list, as Debian's installer
# writes it), else Debian's public archive. Other archives on the machine (a
# vendor's repository of its own) are left out, since they carry none of
# Debian's packages. Sourced by scripts/web/libs.sh and scripts/fresh-machine.sh.

DEBIAN_PUBLIC_SOURCES='URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main

URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main'

# debian_sources TYPE [APT_DIR]: the stanzas, each with "Types: TYPE" (deb or deb-src).
debian_sources() {
  local type=$1 etc=${2:-/etc/apt} found
  local deb822=("$etc"/sources.list.d/*.sources) oneline=("$etc"/sources.list "$etc"/sources.list.d/*.list)
  found=$(
    {
      for f in "${deb822[@]}"; do [ -f "$f" ] && cat "$f" && printf '\n\n'; done
      for f in "${oneline[@]}"; do [ -f "$f" ] && debian_one_line_stanzas <"$f"; done
    } | debian_keep_bookworm "$type"
  )
  if [ -n "$found" ]; then
    echo "$found"
  else
    echo "$DEBIAN_PUBLIC_SOURCES" | sed "/^URIs:/i Types: $type"
  fi
}

# debian_mirror [APT_DIR]: the archive of Debian 12's main suite (for debootstrap).
debian_mirror() {
  debian_sources deb "$@" | awk -v RS= '/(^|\n)Suites:([^\n]* )?bookworm( |\n|$)/ {
    sub(/.*(^|\n)URIs: */, ""); sub(/[ \n].*/, ""); sub(/\/$/, ""); print; exit }'
}

# One-line entries ("deb [signed-by=... arch=...] URI SUITE COMPONENT...") as deb822 stanzas.
debian_one_line_stanzas() {
  awk '
    $1 != "deb" { next }
    {
      line = $0; sub(/^deb[ \t]+/, "", line); opts = ""
      if (line ~ /^\[/) { opts = substr(line, 2, index(line, "]") - 2); line = substr(line, index(line, "]") + 1) }
      n = split(line, w, /[ \t]+/); first = (w[1] == "") ? 2 : 1
      printf "Types: deb\nURIs: %s\nSuites: %s\nComponents:", w[first], w[first + 1]
      for (i = first + 2; i <= n; i++) printf " %s", w[i]
      printf "\n"
      m = split(opts, o, /[ \t]+/)
      for (k = 1; k <= m; k++) {
        split(o[k], kv, "=")
        if (kv[1] == "signed-by") printf "Signed-By: %s\n", kv[2]
        else if (kv[1] == "arch") printf "Architectures: %s\n", kv[2]
        else if (kv[1] == "trusted") printf "Trusted: %s\n", kv[2]
      }
      printf "\n"
    }'
}

# Keeps the enabled binary stanzas of Debian 12's main component, retyped as TYPE.
debian_keep_bookworm() {
  awk -v type="$1" -v RS= '
    {
      n = split($0, lines, "\n"); out = ""; binary = 0; enabled = 1; bookworm = 0; main = 0
      for (i = 1; i <= n; i++) {
        l = lines[i]
        if (l ~ /^#/) continue
        if (l ~ /^Types:/) { binary = (l " ") ~ /[: ]deb /; continue }
        if (l ~ /^Enabled: *[Nn]o/) enabled = 0
        if (l ~ /^Suites:/ && (l " ") ~ /[: ]bookworm(-updates|-security)? /) bookworm = 1
        if (l ~ /^Components:/ && (l " ") ~ /[: ]main /) main = 1
        out = out l "\n"
      }
      if (binary && enabled && bookworm && main) { printf "%sTypes: %s\n%s", sep, type, out; sep = "\n" }
    }'
}
