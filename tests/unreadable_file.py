#!/usr/bin/env python3
"""A FILE that the user may not read ends the run: "PROGRAM: FILE: Permission denied" on
standard error, exit status 1, nothing on standard output.

usage: unreadable_file.py PROGRAM_BINARY

The FILE is one of mode 000 in a fresh folder. Root may read it all the same, so run as
root the program runs as the unprivileged user nobody instead; a checkout may lie in a
private folder (root's home is mode 700 on Debian) that nobody cannot enter, so the
program is copied first into the fresh folder, made where nobody can reach it (the
temporary folder, else /var/tmp or /dev/shm). Exit status 77, which CTest reports as
Skipped, with the reason on standard output, when the check cannot run: no user nobody,
no folder it can reach, or a FILE of mode 000 that can still be read. The folder is
removed at the end, whatever happened.
"""
import os
import pwd
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import SKIPPED, TIMEOUTS, command  # noqa: E402

OTHER_USER = "nobody"


def as_user(user):
    """preexec_fn: drops every group and becomes USER (None: stays as is)."""
    def drop():
        if user is not None:
            os.setgroups([])
            os.setgid(user.pw_gid)
            os.setuid(user.pw_uid)
    return drop


def run(command, user, cwd):
    return subprocess.run(command, capture_output=True, stdin=subprocess.DEVNULL, cwd=cwd,
                          timeout=TIMEOUTS["run"], preexec_fn=as_user(user))


def reachable_folder(binary, user):
    """A fresh folder holding a copy of BINARY that USER can run, or None and why not."""
    tried = []
    for parent in dict.fromkeys([tempfile.gettempdir(), "/tmp", "/var/tmp", "/dev/shm"]):
        if not os.path.isdir(parent):
            continue
        try:
            work = tempfile.mkdtemp(prefix="unreadable-", dir=parent)
        except OSError as error:
            tried.append(f"{parent}: {error.strerror}")
            continue
        copy = os.path.join(work, os.path.basename(binary))
        try:
            os.chmod(work, 0o755)
            shutil.copy2(binary, copy)
            status = run(command(copy, "--version"), user, work).returncode
        except OSError as error:  # the user cannot enter the folder's parents
            status = error.strerror
        except BaseException:
            shutil.rmtree(work, ignore_errors=True)
            raise
        if status == 0:
            return work, copy, None
        tried.append(f"{parent}: the copy run as {user.pw_name}: {status}")
        shutil.rmtree(work, ignore_errors=True)
    return None, None, "; ".join(tried) or "no temporary folder"


def skip(reason):
    print(f"SKIP unreadable FILE: {reason}")
    return SKIPPED


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    binary = os.path.abspath(sys.argv[1])
    program = os.path.basename(binary)
    user = None
    if os.geteuid() == 0:
        try:
            user = pwd.getpwnam(OTHER_USER)
        except KeyError:
            return skip(f"run as root, and there is no user {OTHER_USER} to run it as")
        work, copy, why = reachable_folder(binary, user)
        if work is None:
            return skip(f"no folder where {OTHER_USER} can run a copy of {program} ({why})")
    else:
        work = tempfile.mkdtemp(prefix="unreadable-")
        copy = binary
    try:
        secret = os.path.join(work, "secret")
        with open(secret, "wb") as f:
            f.write(b"1\n")
        os.chmod(secret, 0)
        if run(["sh", "-c", 'exec cat "$0" >/dev/null 2>&1', secret], user, work).returncode == 0:
            return skip(f"a FILE of mode 000 can be read by this user (uid {os.geteuid()})")
        r = run(command(copy, secret), user, work)
        want = f"{program}: {secret}: Permission denied\n".encode()
        if (r.returncode, r.stdout, r.stderr) == (1, b"", want):
            print(f"{program}: unreadable FILE, 1 passed, 0 failed")
            return 0
        print(f"FAIL {program} FILE without read permission: exit {r.returncode}, standard"
              f" output {r.stdout[:200]!r}, standard error {r.stderr[:300]!r}, expected exit 1,"
              f" nothing and {want!r}")
        print(f"{program}: unreadable FILE, 0 passed, 1 failed")
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
