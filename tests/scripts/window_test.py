#!/usr/bin/env python3
"""The game in a real window, driven as a player would drive it.

The test starts an X server of its own (Xvfb) with a window manager
(openbox: fullscreen and closing a window are the window manager's work),
starts the game in a window and drives it with xdotool: a held mouse
button throws coins, a click opens the menu and another closes it, F11
goes fullscreen and back, the window is resized, and closing the window
saves. It never sleeps for a set time to let the game catch up: it waits
for what the game writes (its save files, which opening and closing the
menu and closing the window write) or for the window to take its new size,
so a slow machine only makes it slower.

Every menu click is aimed where the game's layout puts the button for the
window's size at that moment: a game that had not laid itself out for the
new size would not see the click on its button, and would save nothing.

    window_test.py ZORVEX_BINARY
"""

import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

# Generous: a window drawn by Mesa's software OpenGL on a busy two-core
# machine takes its time, and the test only waits as long as it must.
WAIT_SECONDS = 90
SCREEN = (1280, 1024)
WINDOW = (540, 960)
RESIZED = (900, 700)

# Where the controls stand on the game's canvas: 1080 x 1920, origin at the
# centre, y up, scaled to fit the window (the game's own layout rule).
CANVAS = (1080.0, 1920.0)
class FromTopRight(tuple):
    """A canvas point held to the window's top right corner (a desktop's safe
    area is the whole window): canvas units from that corner, y up."""


MENU_BUTTON = FromTopRight((-80.0, -90.0))
CLOSE_BUTTON = (400.0, 590.0)  # on the open menu's board, at its upper right
PLAY_AREA = (0.0, -300.0)  # over the table, below the machine

MAIN_FILE = "MainData.dat"
TABLE_FILE = "FieldBall.dat"
JOURNAL = "Saving.journal"


class Failure(Exception):
    pass


def wait_for(what, check, seconds=WAIT_SECONDS):
    """Polls check() until it gives something true, and returns that."""
    deadline = time.monotonic() + seconds
    while True:
        result = check()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"waited {seconds} s for {what}")
        time.sleep(0.05)


class Desktop:
    """An X server with a window manager, for this test alone."""

    def __init__(self, folder):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24", "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=open(os.path.join(folder, "xvfb.log"), "w"))
        os.close(write)
        with os.fdopen(read) as told:
            number = told.readline().strip()
        if not number:
            raise Failure("Xvfb did not start (see xvfb.log)")
        self.env = dict(os.environ, DISPLAY=":" + number, SDL_AUDIODRIVER="dummy")
        self.env.pop("WAYLAND_DISPLAY", None)
        self.manager = subprocess.Popen(["openbox", "--sm-disable"], env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=open(os.path.join(folder, "openbox.log"), "w"))
        wait_for("the window manager", lambda: self.run(["wmctrl", "-m"], check=False).returncode == 0)

    def run(self, command, check=True):
        done = subprocess.run(command, env=self.env, capture_output=True, text=True)
        if check and done.returncode != 0:
            raise Failure(f"{' '.join(command)} failed: {done.stderr.strip()}")
        return done

    def close(self):
        for process in (self.manager, self.server):
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


class Saves:
    """The game's save files in its data folder, as the game last wrote them."""

    def __init__(self, folder):
        self.folder = folder

    def path(self, name):
        return os.path.join(self.folder, name)

    def identity(self):
        """Changes with every save: each file is replaced, never written over."""
        marks = []
        for name in (MAIN_FILE, TABLE_FILE):
            try:
                status = os.stat(self.path(name))
            except FileNotFoundError:
                return None
            marks.append((status.st_ino, status.st_mtime_ns))
        return tuple(marks)

    def settled_after(self, before):
        """The new identity once a save after `before` is whole, else None."""
        now = self.identity()
        if now is None or os.path.exists(self.path(JOURNAL)):
            return None
        # Both files are replaced by one save; until the second is, the save is not whole.
        if before is not None and any(new == old for new, old in zip(now, before)):
            return None
        return now

    def main(self):
        with open(self.path(MAIN_FILE), "rb") as f:
            data = f.read()
        version, coins, win_coins, _, _, _, _ = struct.unpack("<iiidddi", data[:40])
        return {"coins": coins, "winCoins": win_coins}

    def table(self):
        with open(self.path(TABLE_FILE), "rb") as f:
            data = f.read()
        balls = struct.unpack_from("<i", data, 12)[0]
        coins = struct.unpack_from("<i", data, 16 + balls * 72)[0]
        return {"balls": balls, "coinsOnTable": coins}

    def coins_in_the_air(self):
        """Coins of the table file still flying (thrown, or going over an edge). Coins that
        the plate pushes move slower than these, and count as on the table."""
        with open(self.path(TABLE_FILE), "rb") as f:
            data = f.read()
        balls = struct.unpack_from("<i", data, 12)[0]
        at = 16 + balls * 72
        coins = struct.unpack_from("<i", data, at)[0]
        flying = 0
        for i in range(coins):
            x, y, z, _, _, _, vx, vy, vz = struct.unpack_from("<9d", data, at + 4 + i * 72)
            # Below the playfield's surface a coin is going over an edge.
            if y > 1.0 or y < 0.0 or (vx * vx + vy * vy + vz * vz) > 1.0:
                flying += 1
        return flying

    def state(self):
        return {**self.main(), **self.table()}


def write_starting_saves(folder, coins):
    """A balance and an empty table, so that every coin on it is one the test threw."""
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, MAIN_FILE), "wb") as f:
        f.write(struct.pack("<iiidddi", 1, coins, 0, 0.0, 0.0, 0.0, 0))
    with open(os.path.join(folder, TABLE_FILE), "wb") as f:
        f.write(struct.pack("<idii", 1, 0.0, 0, 0))


class Game:
    def __init__(self, desktop, zorvex, data, log):
        self.desktop = desktop
        self.saves = Saves(data)
        self.log = open(log, "w")
        self.process = subprocess.Popen(
            [zorvex, "--data-dir", data, "--no-ads", "--scene", "MainGame", "--window", f"{WINDOW[0]}x{WINDOW[1]}"],
            env=desktop.env, stdout=self.log, stderr=subprocess.STDOUT)
        self.window = wait_for("the game's window", self.find_window)
        wait_for("the window at its size", lambda: self.size() == WINDOW)

    def find_window(self):
        if self.process.poll() is not None:
            raise Failure(f"the game exited with {self.process.returncode} before it showed a window")
        found = self.desktop.run(["xdotool", "search", "--name", "^Zorvex$"], check=False).stdout.split()
        return found[0] if found else None

    def size(self):
        shell = self.desktop.run(["xdotool", "getwindowgeometry", "--shell", self.window]).stdout
        values = dict(line.split("=", 1) for line in shell.split())
        return int(values["WIDTH"]), int(values["HEIGHT"])

    def at(self, canvas_point):
        """The window pixel (from its top left) of a canvas point, for the window's size now."""
        width, height = self.size()
        scale = min(width / CANVAS[0], height / CANVAS[1])
        if isinstance(canvas_point, FromTopRight):
            return round(width + canvas_point[0] * scale), round(-canvas_point[1] * scale)
        return round(width / 2 + canvas_point[0] * scale), round(height / 2 - canvas_point[1] * scale)

    def xdotool(self, *arguments):
        self.desktop.run(["xdotool", *arguments])

    def click(self, canvas_point):
        x, y = self.at(canvas_point)
        self.xdotool("mousemove", "--window", self.window, str(x), str(y), "click", "1")

    def click_and_wait_for_save(self, canvas_point, what, seconds=WAIT_SECONDS):
        before = self.saves.identity()
        self.click(canvas_point)
        wait_for(what, lambda: self.saves.settled_after(before), seconds)
        return self.saves.state()

    def open_menu_once_the_table_is_up(self):
        """The title moves on to the table by itself; until it has, the click finds no button."""
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            try:
                return self.click_and_wait_for_save(MENU_BUTTON, "the menu to open and save", 2)
            except Failure:
                if time.monotonic() > deadline:
                    raise Failure("the menu button never opened the menu (no save)")

    def open_menu(self, where):
        return self.click_and_wait_for_save(MENU_BUTTON, f"the menu to open and save ({where})")

    def close_menu(self, where):
        return self.click_and_wait_for_save(CLOSE_BUTTON, f"the menu to close and save ({where})")

    def hold(self, seconds):
        """Holds the play area down: a held finger throws a coin every ten physics steps.
        A frame counts for at most 0.1 s of game time, so on a machine that draws a frame
        in half a second a hold of seconds still throws a coin or more."""
        x, y = self.at(PLAY_AREA)
        self.xdotool("mousemove", "--window", self.window, str(x), str(y))
        self.xdotool("mousedown", "1")
        time.sleep(seconds)  # how long the player holds, not a wait for the game
        self.xdotool("mouseup", "1")

    def press_f11_and_wait_for(self, size, what):
        self.xdotool("windowactivate", "--sync", self.window)
        self.xdotool("key", "F11")
        wait_for(what, lambda: self.size() == size)

    def resize(self, size):
        self.xdotool("windowsize", self.window, str(size[0]), str(size[1]))
        wait_for(f"the window at {size[0]}x{size[1]}", lambda: self.size() == size)

    def close_window(self):
        self.desktop.run(["wmctrl", "-i", "-c", self.window])
        try:
            return self.process.wait(WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Failure("the game went on after its window was closed")

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()


def expect(condition, message):
    if not condition:
        raise Failure(message)


def coins_thrown(before, after):
    """The coins that came onto the table between two saves, less those the payout queue fed onto it.
    A coin pushed over the front edge leaves the table and comes back to the balance, so it
    cancels out; only a coin lost over a side edge would break the sum, and on a table that
    started empty none reaches one."""
    return (after["coinsOnTable"] - before["coinsOnTable"]) - (before["winCoins"] - after["winCoins"])


def expect_balance_fell_by_the_coins_thrown(before, after, when):
    fell = before["coins"] - after["coins"]
    thrown = coins_thrown(before, after)
    expect(fell > 0, f"{when}: holding the play area threw no coin (balance {before['coins']} -> {after['coins']})")
    expect(fell == thrown, f"{when}: the balance fell by {fell}, but {thrown} coins came onto the table")


def restart_headless(zorvex, data, folder):
    """The game started again on the saves (headless: only what it read matters)."""
    stats = os.path.join(folder, "restart.json")
    done = subprocess.run([zorvex, "--headless", "--data-dir", data, "--no-ads", "--scene", "MainGame",
                           "--seconds", "3", "--stats", stats], capture_output=True, text=True)
    with open(os.path.join(folder, "restart.log"), "w") as f:
        f.write(done.stderr)
    expect(done.returncode == 0, f"the restart failed: {done.stderr}")
    with open(stats) as f:
        return json.load(f)


def play(zorvex, folder):
    desktop = Desktop(folder)
    data = os.path.join(folder, "data")
    starting_balance = 300
    write_starting_saves(data, starting_balance)
    game = None
    try:
        game = Game(desktop, zorvex, data, os.path.join(folder, "zorvex.log"))

        # A click opens the menu (which saves) and another closes it (which saves).
        opened = game.open_menu_once_the_table_is_up()
        expect(opened["coins"] == starting_balance,
               f"the first save has balance {opened['coins']}, not the {starting_balance} the game started with")
        before = game.close_menu("in the window")

        # A held mouse throws coins: the balance falls by the coins now on the table.
        game.hold(1.5)
        after = game.open_menu("after holding the play area")
        expect_balance_fell_by_the_coins_thrown(before, after, "after the first hold")
        game.close_menu("after the first hold")

        # F11 goes fullscreen: the menu button is where the fullscreen layout puts it.
        game.press_f11_and_wait_for(SCREEN, "the window to go fullscreen")
        game.open_menu("fullscreen")
        game.close_menu("fullscreen")
        game.press_f11_and_wait_for(WINDOW, "the window to come back from fullscreen")
        game.open_menu("back in the window")
        before = game.close_menu("back in the window")

        # A resized window is laid out again for its new shape (the coins thrown
        # just before land on the table meanwhile).
        game.hold(1.0)
        game.resize(RESIZED)
        after = game.open_menu("resized")
        expect_balance_fell_by_the_coins_thrown(before, after, "after the second hold")
        last = game.close_menu("resized")
        # The thrown coins are let land before the close (toggling the menu to
        # see them), so that the table saved at the close is a table at rest.
        toggles = 0
        while game.saves.coins_in_the_air() > 0:
            toggles += 1
            expect(toggles <= 20, "the thrown coins never came to rest on the table")
            game.open_menu("waiting for the coins to land")
            last = game.close_menu("waiting for the coins to land")

        # Closing the window saves the table as it stands then: the plate has
        # moved on since the last save, so the table file is new.
        with open(game.saves.path(TABLE_FILE), "rb") as f:
            last_table = f.read()
        before_close = game.saves.identity()
        code = game.close_window()
        expect(code == 0, f"the game exited with {code} when its window was closed")
        expect(game.saves.settled_after(before_close) is not None, "closing the window did not save the game")
        with open(game.saves.path(TABLE_FILE), "rb") as f:
            expect(f.read() != last_table, "closing the window saved the table as it was at the last save")
        closed = game.saves.state()
        expect(closed["coins"] - last["coins"] == last["coinsOnTable"] - closed["coinsOnTable"],
               f"between the last save and the close the balance went {last['coins']} -> {closed['coins']} "
               f"and the table {last['coinsOnTable']} -> {closed['coinsOnTable']} coins")
    finally:
        if game:
            game.stop()
        desktop.close()

    # The restart shows the same balance and table. (The saves as the window
    # left them are kept beside, for a look when this fails.)
    shutil.copytree(data, os.path.join(folder, "saved-at-close"))
    stats = restart_headless(zorvex, data, folder)
    # The run's first sample of the balance is taken once the saves are read, before any play.
    restarted = stats["timeline"]["coins"][0]
    expect(restarted == closed["coins"],
           f"the restart has balance {restarted}, but the window saved {closed['coins']}")
    # Every saved coin comes back: laid on the table, credited when it was
    # saved falling over the front edge (the plate may push one over between
    # the last look and the close), or paid back to the payout queue.
    kept = stats["coinsRestored"] + stats["coinsCreditedAtRestore"] + stats["coinsPaidBackAtRestore"]
    expect(kept == closed["coinsOnTable"],
           f"the restart brought back {stats['coinsRestored']} coins, credited {stats['coinsCreditedAtRestore']} "
           f"and paid back {stats['coinsPaidBackAtRestore']}, but the window saved {closed['coinsOnTable']}")
    expect(stats["ballsRestored"] == closed["balls"],
           f"the restart brought back {stats['ballsRestored']} balls, but the window saved {closed['balls']}")
    return closed


def main():
    if len(sys.argv) != 2:
        print("usage: window_test.py ZORVEX_BINARY", file=sys.stderr)
        return 2
    zorvex = os.path.abspath(sys.argv[1])
    for tool in ("Xvfb", "openbox", "xdotool", "wmctrl"):
        if not shutil.which(tool):
            print(f"window_test: {tool} is missing (scripts/setup installs it)", file=sys.stderr)
            return 1
    folder = tempfile.mkdtemp(prefix="zorvex-window-")
    try:
        closed = play(zorvex, folder)
    except Failure as failure:
        print(f"window_test: FAILED: {failure}", file=sys.stderr)
        for log in ("zorvex.log", "openbox.log", "restart.log"):
            path = os.path.join(folder, log)
            if os.path.exists(path):
                with open(path) as f:
                    print(f"--- {log} (last lines)\n" + "".join(f.readlines()[-30:]), file=sys.stderr)
        print(f"window_test: its folder is kept: {folder}", file=sys.stderr)
        return 1
    shutil.rmtree(folder, ignore_errors=True)
    print(f"window_test: passed (saved at the close: balance {closed['coins']}, {closed['coinsOnTable']} coins on the table)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
