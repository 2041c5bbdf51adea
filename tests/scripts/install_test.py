#!/usr/bin/env python3
"""`cmake --install` of a build puts a desktop game in place under a prefix:
the program (which runs from there), its menu entry, its icon at every size
of the theme (each PNG as big as its folder says), its AppStream file and
its manual page; the menu entry and the AppStream file pass their
validators.

    install_test.py BUILD_DIR
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile

APP_ID = "example.quillmarsh.Zorvex"
ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512]


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def check(prefix):
    problems = []
    program = os.path.join(prefix, "bin", "zorvex")
    version = subprocess.run([program, "--version"], capture_output=True, text=True)
    if version.returncode != 0 or not version.stdout.startswith("zorvex "):
        problems.append(f"the installed program did not tell its version: {version.stdout!r} {version.stderr!r}")
    share = os.path.join(prefix, "share")
    for size in ICON_SIZES:
        icon = os.path.join(share, "icons", "hicolor", f"{size}x{size}", "apps", "zorvex.png")
        if not os.path.exists(icon):
            problems.append(f"no icon at {size}x{size}")
        elif png_size(icon) != (size, size):
            problems.append(f"the {size}x{size} icon is {png_size(icon)}")
    manual = os.path.join(share, "man", "man6", "zorvex.6")
    if not os.path.exists(manual):
        problems.append("no manual page in man6")
    else:
        with open(manual) as f:
            text = f.read()
        if "\\-\\-version" not in text and "--version" not in text:
            problems.append("the manual page does not list the flags of --help")
    screenshot = os.path.join(share, "zorvex", "screenshots", "table.png")
    if png_size(screenshot) != (540, 960):
        problems.append(f"the screenshot is {png_size(screenshot) if os.path.exists(screenshot) else 'missing'}")
    entry = os.path.join(share, "applications", APP_ID + ".desktop")
    info = os.path.join(share, "metainfo", APP_ID + ".metainfo.xml")
    for command, path in ((["desktop-file-validate"], entry), (["appstreamcli", "validate", "--no-net"], info)):
        if not os.path.exists(path):
            problems.append(f"{path} is missing")
            continue
        done = subprocess.run(command + [path], capture_output=True, text=True)
        if done.returncode != 0:
            problems.append(f"{command[0]} refused {os.path.basename(path)}:\n{done.stdout}{done.stderr}")
    return problems


def main():
    if len(sys.argv) != 2:
        print("usage: install_test.py BUILD_DIR", file=sys.stderr)
        return 2
    prefix = tempfile.mkdtemp(prefix="zorvex-install-")
    try:
        done = subprocess.run(["cmake", "--install", sys.argv[1], "--prefix", prefix], capture_output=True, text=True)
        if done.returncode != 0:
            print(f"install_test: cmake --install failed:\n{done.stdout}{done.stderr}", file=sys.stderr)
            return 1
        problems = check(prefix)
    finally:
        shutil.rmtree(prefix, ignore_errors=True)
    for problem in problems:
        print(f"install_test: {problem}", file=sys.stderr)
    if problems:
        return 1
    print("install_test: the install is whole and valid")
    return 0


if __name__ == "__main__":
    sys.exit(main())
