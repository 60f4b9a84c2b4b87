#!/usr/bin/env python3
"""Checks that tools/setup.sh installs every Debian package the configured build includes or links.

Reads the build's dependency files (every header a compile used) and link lines, finds the package of each
system file with `dpkg -S`, and fails naming each package that the set-up neither installs nor gets as a
dependency of a package it installs.

    check_setup_packages.py <source folder> <build folder>

Exit status: 0 all found, 1 a package is missing from the set-up, 77 not a Debian system (skipped).
"""

import os
import re
import shlex
import shutil
import subprocess
import sys

SYSTEM_ROOTS = ("/usr/", "/lib/", "/lib64/", "/opt/")
LIBRARY_DIRS = ("/usr/lib/x86_64-linux-gnu", "/lib/x86_64-linux-gnu", "/usr/lib", "/lib", "/usr/local/lib")


def setup_packages(source):
    """The package names of the set-up's install list."""
    with open(os.path.join(source, "tools", "setup.sh"), encoding="utf-8") as f:
        text = f.read()
    match = re.search(r"^packages=\((.*?)\)", text, re.S | re.M)
    if not match:
        sys.exit("tools/setup.sh has no packages=( ... ) list")
    return [p for p in shlex.split(match.group(1), comments=True)]


def is_system_path(path, own_roots):
    return path.startswith(SYSTEM_ROOTS) and not any(path.startswith(r) for r in own_roots)


def dependency_file_paths(build, own_roots):
    """Every system file named in the compilers' dependency files (foo.cpp.o.d, compiler_depend.make)."""
    paths = set()
    for folder, _dirs, files in os.walk(build):
        for name in files:
            if not (name.endswith(".d") or name == "compiler_depend.make"):
                continue
            try:
                with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                    text = f.read()
            except OSError:
                continue
            for token in text.replace("\\\n", " ").split():
                if token.endswith(":"):
                    continue
                path = os.path.normpath(token)
                if is_system_path(path, own_roots):
                    paths.add(path)
    return paths


def find_library(name):
    for folder in LIBRARY_DIRS:
        for candidate in ("lib%s.so" % name, "lib%s.a" % name):
            path = os.path.join(folder, candidate)
            if os.path.exists(path):
                return path
    return None


def link_line_paths(build, own_roots):
    """The system libraries on every link line (absolute paths and -l names)."""
    paths, unresolved = set(), set()
    for folder, _dirs, files in os.walk(build):
        if "link.txt" not in files:
            continue
        with open(os.path.join(folder, "link.txt"), encoding="utf-8", errors="replace") as f:
            for line in f:
                for token in line.split():
                    if token.startswith("-l") and len(token) > 2:
                        path = find_library(token[2:])
                        if path:
                            paths.add(os.path.normpath(path))
                        else:
                            unresolved.add(token)
                    elif token.startswith("/") and re.search(r"\.(so(\.[0-9.]+)?|a)$", token):
                        path = os.path.normpath(token)
                        if is_system_path(path, own_roots):
                            paths.add(path)
    return paths, unresolved


def alternatives(path):
    """The names dpkg may know a file by: as given, across the merged /usr, and with links resolved."""
    names = [path]
    if path.startswith("/usr/lib/") or path.startswith("/usr/bin/"):
        names.append(path[len("/usr"):])
    elif path.startswith("/lib/") or path.startswith("/bin/"):
        names.append("/usr" + path)
    real = os.path.realpath(path)
    if real != path:
        names += alternatives(real) if real not in names else []
    return names


def owners(paths):
    """Maps each path to the packages that ship it; a path no package ships is left out."""
    found = {}
    pending = {p: alternatives(p) for p in paths}
    while pending:
        ask = {names[0]: path for path, names in pending.items()}
        result = subprocess.run(["dpkg", "-S"] + sorted(ask), capture_output=True, text=True)
        for line in result.stdout.splitlines():
            if line.startswith("diversion "):
                continue
            packages, sep, file = line.partition(": ")
            if not sep or file not in ask:
                continue
            found[ask[file]] = {p.strip().split(":")[0] for p in packages.split(",")}
        pending = {path: names[1:] for path, names in pending.items() if path not in found and len(names) > 1}
    return found


def installed_packages():
    """Installed packages: their dependencies, what they provide, and whether they are essential."""
    fmt = "${db:Status-Abbrev}\t${Package}\t${Essential}\t${Provides}\t${Pre-Depends}\t${Depends}\n"
    out = subprocess.run(["dpkg-query", "-W", "-f=" + fmt], capture_output=True, text=True, check=True).stdout
    depends, provides, essential = {}, {}, set()
    for line in out.splitlines():
        fields = line.split("\t")
        if len(fields) < 6 or not fields[0].startswith("ii"):
            continue
        name = fields[1]
        if fields[2] == "yes":
            essential.add(name)
        for virtual in names_in(fields[3]):
            provides.setdefault(virtual, set()).add(name)
        depends[name] = names_in(fields[4] + "," + fields[5])
    return depends, provides, essential


def names_in(relations):
    """Every package name of a relation field, alternatives included, without versions or architectures."""
    names = []
    for part in re.split(r"[,|]", relations):
        name = re.sub(r"\(.*?\)|\[.*?\]|<.*?>", "", part).strip().split(":")[0]
        if name:
            names.append(name)
    return names


def reachable(roots, depends, provides):
    """The roots and every installed package their dependencies reach."""
    seen, todo = set(), list(roots)
    while todo:
        name = todo.pop()
        if name in seen:
            continue
        seen.add(name)
        todo.extend(provides.get(name, ()))
        todo.extend(d for d in depends.get(name, ()) if d not in seen)
    return seen


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    source, build = (os.path.realpath(a) for a in sys.argv[1:])
    if not shutil.which("dpkg") or not shutil.which("dpkg-query"):
        print("not a Debian system: nothing to check")
        return 77
    own_roots = tuple(r.rstrip("/") + "/" for r in (source, build))

    listed = setup_packages(source)
    headers = dependency_file_paths(build, own_roots)
    libraries, unresolved = link_line_paths(build, own_roots)
    if not headers:
        print("note: the build has compiled nothing yet; only its link lines are checked")

    files = headers | libraries
    owner = owners(files)
    depends, provides, essential = installed_packages()
    covered = reachable(set(listed) | essential, depends, provides)

    missing = {}
    for path in sorted(files):
        packages = owner.get(path)
        if packages and not packages & covered:
            for package in sorted(packages):
                missing.setdefault(package, path)
    unowned = sorted(p for p in files if p not in owner)

    print("%d system headers and %d libraries of the build; %d packages installed by tools/setup.sh"
          % (len(headers), len(libraries), len(listed)))
    for path in unowned:
        print("note: no package ships %s" % path)
    for flag in sorted(unresolved):
        print("note: no library file found for %s" % flag)
    if missing:
        for package, path in sorted(missing.items()):
            print("MISSING: %s (for %s) is neither installed by tools/setup.sh nor a dependency of a package "
                  "it installs" % (package, path))
        return 1
    print("every package the build uses comes with tools/setup.sh")
    return 0


if __name__ == "__main__":
    sys.exit(main())
